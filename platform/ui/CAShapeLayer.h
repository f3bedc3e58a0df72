#pragma once

#include "platform/ui/CALayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/CGPath.h"

// A layer that fills and strokes a path (the even-odd dimming mask with a clear window in it).
class CAShapeLayer : public CALayer {
public:
    static std::shared_ptr<CAShapeLayer> create() { return std::make_shared<CAShapeLayer>(); }

    const CGPath& path() const { return path_; }
    void setPath(const CGPath& path);
    const std::optional<UIColor>& fillColor() const { return fillColor_; }
    void setFillColor(const std::optional<UIColor>& color);
    CGPathFillRule fillRule() const { return fillRule_; }
    void setFillRule(CGPathFillRule rule);
    const std::optional<UIColor>& strokeColor() const { return strokeColor_; }
    void setStrokeColor(const std::optional<UIColor>& color);
    CGFloat lineWidth() const { return lineWidth_; }
    void setLineWidth(CGFloat width);
    // The part of the path the stroke covers, as fractions of its length (0 and 1: all of it).
    // Both can be animated ("strokeStart", "strokeEnd").
    CGFloat strokeStart() const { return strokeStart_; }
    void setStrokeStart(CGFloat fraction);
    CGFloat strokeEnd() const { return strokeEnd_; }
    void setStrokeEnd(CGFloat fraction);
    // What is drawn now: the animated value while an animation of it runs.
    CGFloat presentationStrokeStart() const { return animatedStrokeStart_.value_or(strokeStart_); }
    CGFloat presentationStrokeEnd() const { return animatedStrokeEnd_.value_or(strokeEnd_); }

    void drawInContext(CGContext& context) override;

protected:
    void applyAnimatedValue(const std::string& keyPath, std::optional<double> value) override;

private:
    CGPath path_;
    std::optional<UIColor> fillColor_ = UIColor::black();
    CGPathFillRule fillRule_ = CGPathFillRule::Winding;
    std::optional<UIColor> strokeColor_;
    CGFloat lineWidth_ = 1;
    CGFloat strokeStart_ = 0;
    CGFloat strokeEnd_ = 1;
    std::optional<CGFloat> animatedStrokeStart_;
    std::optional<CGFloat> animatedStrokeEnd_;
};

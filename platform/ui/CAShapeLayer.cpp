#include "platform/ui/CAShapeLayer.h"

#include <algorithm>

void CAShapeLayer::setPath(const CGPath& path)
{
    path_ = path;
    changed();
}

void CAShapeLayer::setFillColor(const std::optional<UIColor>& color)
{
    fillColor_ = color;
    changed();
}

void CAShapeLayer::setFillRule(CGPathFillRule rule)
{
    fillRule_ = rule;
    changed();
}

void CAShapeLayer::setStrokeColor(const std::optional<UIColor>& color)
{
    strokeColor_ = color;
    changed();
}

void CAShapeLayer::setLineWidth(CGFloat width)
{
    lineWidth_ = width;
    changed();
}

void CAShapeLayer::setStrokeStart(CGFloat fraction)
{
    strokeStart_ = std::clamp(fraction, 0.0, 1.0);
    changed();
}

void CAShapeLayer::setStrokeEnd(CGFloat fraction)
{
    strokeEnd_ = std::clamp(fraction, 0.0, 1.0);
    changed();
}

void CAShapeLayer::applyAnimatedValue(const std::string& keyPath, std::optional<double> value)
{
    const auto clamped = value ? std::optional<CGFloat>(std::clamp(*value, 0.0, 1.0)) : std::nullopt;
    if (keyPath == "strokeStart")
        animatedStrokeStart_ = clamped;
    else if (keyPath == "strokeEnd")
        animatedStrokeEnd_ = clamped;
    else
        return;
    changed();
}

void CAShapeLayer::drawInContext(CGContext& context)
{
    if (path_.isEmpty())
        return;
    if (fillColor_) {
        context.setFillColor(*fillColor_);
        context.fillPath(path_, fillRule_);
    }
    if (strokeColor_ && lineWidth_ > 0) {
        const CGFloat start = presentationStrokeStart();
        const CGFloat end = presentationStrokeEnd();
        if (end <= start)
            return;
        context.setStrokeColor(*strokeColor_);
        context.setLineWidth(lineWidth_);
        context.strokePath(start <= 0 && end >= 1 ? path_ : path_.trimmed(start, end));
    }
}

#pragma once

#include "platform/ui/CABasicAnimation.h"
#include "platform/ui/UIColor.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CGContext;
class DispatchSourceTimer;

// The drawing properties of a view (corner radius, border, clipping, background, shadow) and a
// list of plain sublayers drawn over the view's subviews (masks, previews). A view's own layer
// takes its frame from the view; a sublayer's frame is in its parent layer's coordinates.
class CALayer {
public:
    static std::shared_ptr<CALayer> create() { return std::make_shared<CALayer>(); }
    CALayer();
    virtual ~CALayer();
    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    CGRect frame() const { return frame_; }
    void setFrame(const CGRect& frame);
    CGRect bounds() const { return {0, 0, frame_.size.width, frame_.size.height}; }

    CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CGFloat radius);
    CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(CGFloat width);
    const UIColor& borderColor() const { return borderColor_; }
    void setBorderColor(const UIColor& color);
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks);
    const std::optional<UIColor>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const std::optional<UIColor>& color);
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);

    // The shadow, drawn under the layer and outside its bounds: the shape of everything the layer
    // draws (background, border, content, sublayers and a view's subviews), moved by the offset
    // and blurred by the radius, in the colour at the opacity. As on the phone: black, offset
    // 0 × -3, radius 3, and opacity 0, so no shadow until one is given an opacity; a layer that
    // masks to its bounds casts none.
    const UIColor& shadowColor() const { return shadowColor_; }
    void setShadowColor(const UIColor& color);
    float shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(float opacity);
    CGSize shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(const CGSize& offset);
    CGFloat shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(CGFloat radius);
    bool castsShadow() const;

    const std::vector<std::shared_ptr<CALayer>>& sublayers() const { return sublayers_; }
    void addSublayer(const std::shared_ptr<CALayer>& layer);
    void insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index);
    void removeFromSuperlayer();
    CALayer* superlayer() const { return superlayer_; }

    // Draws this layer's own content in its bounds coordinates (the background and border are
    // drawn around it by the render pass). Plain layers have none.
    virtual void drawInContext(CGContext& context);

    // Called whenever something visible changes; a view uses it to mark itself for redrawing.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

    // Runs an animation from now on (the run loop's clock), replacing one under the same key. The
    // layer steps its animations on a main-queue timer, about 60 times a second, while it has any.
    void addAnimation(const CABasicAnimation& animation, const std::string& key);
    void removeAnimationForKey(const std::string& key);
    void removeAllAnimations();
    // The animation running under a key; none when there is none.
    const CABasicAnimation* animationForKey(const std::string& key) const;
    std::vector<std::string> animationKeys() const;

    // How often running animations step, in seconds.
    static constexpr double animationStepSeconds = 1.0 / 60;

protected:
    void changed();
    // Shows an animated value of one of the layer's properties, or its own value again (none).
    // Plain layers animate nothing.
    virtual void applyAnimatedValue(const std::string& keyPath, std::optional<double> value);

private:
    CGRect frame_;
    CGFloat cornerRadius_ = 0;
    CGFloat borderWidth_ = 0;
    UIColor borderColor_ = UIColor::black();
    bool masksToBounds_ = false;
    std::optional<UIColor> backgroundColor_;
    bool hidden_ = false;
    float opacity_ = 1;
    UIColor shadowColor_ = UIColor::black();
    float shadowOpacity_ = 0;
    CGSize shadowOffset_ { 0, -3 };
    CGFloat shadowRadius_ = 3;
    std::vector<std::shared_ptr<CALayer>> sublayers_;
    CALayer* superlayer_ = nullptr;
    std::function<void()> changed_;

    struct RunningAnimation {
        std::string key;
        CABasicAnimation animation;
        double beginTime = 0;
    };
    void stepAnimations();
    void updateAnimationTimer();
    std::vector<RunningAnimation> animations_;
    std::shared_ptr<DispatchSourceTimer> animationTimer_;
};

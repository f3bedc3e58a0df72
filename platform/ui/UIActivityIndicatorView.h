#pragma once

#include "platform/ui/UIView.h"

#include <memory>

class DispatchSourceTimer;

enum class UIActivityIndicatorViewStyle { Medium, Large, White, WhiteLarge, Gray };

// A spinner: twelve spokes whose brightness turns round while it animates. It turns only while it
// animates and sits in a window, stepping on a main-queue timer. hidesWhenStopped (on by default)
// hides the view whenever it is not animating.
class UIActivityIndicatorView : public UIView {
public:
    static std::shared_ptr<UIActivityIndicatorView> create(
        UIActivityIndicatorViewStyle style = UIActivityIndicatorViewStyle::Medium);
    explicit UIActivityIndicatorView(UIActivityIndicatorViewStyle style = UIActivityIndicatorViewStyle::Medium);
    ~UIActivityIndicatorView() override;

    UIActivityIndicatorViewStyle style() const { return style_; }
    // Sets the size and, for the white and grey styles, the colour of the style.
    void setStyle(UIActivityIndicatorViewStyle style);
    const UIColor& color() const { return color_; }
    void setColor(const UIColor& color);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

    // Which spoke is brightest now (0...11); moves one step per tick while spinning.
    int phase() const { return phase_; }
    static constexpr int spokeCount = 12;
    static constexpr double secondsPerStep = 1.0 / spokeCount;

    static CGSize sizeForStyle(UIActivityIndicatorViewStyle style);
    CGSize intrinsicContentSize() const override { return sizeForStyle(style_); }
    CGSize sizeThatFits(CGSize) const override { return sizeForStyle(style_); }
    void didMoveToWindow() override;
    void draw(CGContext& context, const CGRect& rect) override;

private:
    void updateTimer();
    void step();

    UIActivityIndicatorViewStyle style_;
    UIColor color_;
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
    int phase_ = 0;
    std::shared_ptr<DispatchSourceTimer> timer_;
};

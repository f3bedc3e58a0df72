#pragma once

#include "platform/ui/UIControl.h"

#include <optional>

// An on/off switch of the platform's fixed size. A tap flips it and sends ValueChanged, then the
// touch-up events, so their actions already see the new value; setting it from code sends nothing.
class UISwitch : public UIControl {
public:
    static std::shared_ptr<UISwitch> create(const CGRect& frame = CGRectZero);
    explicit UISwitch(const CGRect& frame = CGRectZero);

    static constexpr CGSize defaultSize{51, 31};

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);

    // The track's colour while on (green when unset), the track's colour while off and the thumb's.
    std::optional<UIColor> onTintColor() const { return onTintColor_; }
    void setOnTintColor(const std::optional<UIColor>& color);
    std::optional<UIColor> tintColor() const { return tintColor_; }
    void setTintColor(const std::optional<UIColor>& color);
    std::optional<UIColor> thumbTintColor() const { return thumbTintColor_; }
    void setThumbTintColor(const std::optional<UIColor>& color);

    // Switches keep their size whatever frame they are given.
    void setFrame(const CGRect& frame) override;
    CGSize intrinsicContentSize() const override { return defaultSize; }
    CGSize sizeThatFits(CGSize) const override { return defaultSize; }
    void draw(CGContext& context, const CGRect& rect) override;

protected:
    void touchDidEnd(const UITouch& touch, bool inside) override;

private:
    bool on_ = false;
    std::optional<UIColor> onTintColor_;
    std::optional<UIColor> tintColor_;
    std::optional<UIColor> thumbTintColor_;
};

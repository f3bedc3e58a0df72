#pragma once

#include "platform/ui/UIView.h"

enum class ProgressHUDBackgroundStyle { SolidColor, Blur };

// The box behind a progress HUD's content, or the layer that covers the whole host view. Both
// styles fill with the colour; blur has no real blurring here and differs only in its default
// colour, a light translucent grey.
class ProgressHUDBackgroundView : public UIView {
public:
    static std::shared_ptr<ProgressHUDBackgroundView> create(ProgressHUDBackgroundStyle style);
    explicit ProgressHUDBackgroundView(ProgressHUDBackgroundStyle style);

    ProgressHUDBackgroundStyle style() const { return style_; }
    void setStyle(ProgressHUDBackgroundStyle style);
    const UIColor& color() const { return color_; }
    void setColor(const UIColor& color);

    static UIColor defaultColor(ProgressHUDBackgroundStyle style);

private:
    ProgressHUDBackgroundStyle style_;
    UIColor color_;
};

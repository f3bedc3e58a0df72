#include "platform/ui/ProgressHUDBackgroundView.h"

std::shared_ptr<ProgressHUDBackgroundView> ProgressHUDBackgroundView::create(ProgressHUDBackgroundStyle style)
{
    return std::make_shared<ProgressHUDBackgroundView>(style);
}

ProgressHUDBackgroundView::ProgressHUDBackgroundView(ProgressHUDBackgroundStyle style)
    : style_(style), color_(defaultColor(style))
{
    setOpaque(false);
    setBackgroundColor(color_);
}

UIColor ProgressHUDBackgroundView::defaultColor(ProgressHUDBackgroundStyle style)
{
    return style == ProgressHUDBackgroundStyle::Blur ? UIColor::white(0.8, 0.6) : UIColor::clear();
}

void ProgressHUDBackgroundView::setStyle(ProgressHUDBackgroundStyle style) { style_ = style; }

void ProgressHUDBackgroundView::setColor(const UIColor& color)
{
    color_ = color;
    setBackgroundColor(color);
}

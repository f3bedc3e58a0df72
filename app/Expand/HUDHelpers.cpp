#include "app/Expand/HUDHelpers.h"

#include "app/Expand/MMMetrics.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"

namespace {

// Both HUDs share a dark box with white content.
const UIColor& hudBezelColor()
{
    static const UIColor color = UIColor::black().withAlphaComponent(0.8);
    return color;
}

std::shared_ptr<ProgressHUD> addHUD(UIView& view, int tag, ProgressHUDMode mode)
{
    auto hud = ProgressHUD::showHUDAddedTo(view.sharedView(), true);
    hud->setTag(tag);
    hud->setMode(mode);
    hud->setContentColor(UIColor::white());
    hud->setRemoveFromSuperViewOnHide(true);
    hud->bezelView()->setStyle(ProgressHUDBackgroundStyle::SolidColor);
    hud->bezelView()->setColor(hudBezelColor());
    return hud;
}

constexpr double toastBoxDistanceAboveBottom = 120;
constexpr double homeIndicatorShift = 34;
constexpr double toastMargin = 10;
constexpr double toastFontSize = 14;

} // namespace

void showLoading(UIView& view, const std::string& text)
{
    if (view.viewWithTag(kLoadingHudTag))
        return;
    auto hud = addHUD(view, kLoadingHudTag, ProgressHUDMode::Indeterminate);
    hud->label()->setText(text);
}

bool hideLoading(UIView& view)
{
    auto hud = std::dynamic_pointer_cast<ProgressHUD>(view.viewWithTag(kLoadingHudTag));
    if (!hud)
        return false;
    hud->hideAnimated(true);
    return true;
}

double toastVerticalOffset()
{
    double offset = UIScreen::main().bounds().size.height * 0.5 - toastBoxDistanceAboveBottom;
    if (kScreenHeight() > kHomeIndicatorScreenHeightThreshold)
        offset -= homeIndicatorShift;
    return offset;
}

void showMessage(UIView& view, const std::string& text, double delay)
{
    if (text.empty() || view.viewWithTag(kToastHudTag))
        return;
    auto hud = addHUD(view, kToastHudTag, ProgressHUDMode::Text);
    hud->detailsLabel()->setText(text);
    hud->detailsLabel()->setFont(UIFont::systemFont(toastFontSize));
    hud->backgroundView()->setStyle(ProgressHUDBackgroundStyle::SolidColor);
    hud->backgroundView()->setColor(UIColor::white(0, 0.2));
    hud->setMargin(toastMargin);
    hud->setOffset({0, toastVerticalOffset()});
    hud->hideAnimated(true, delay);
}

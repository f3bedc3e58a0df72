/*
 * Builds the summary pop-up: a dimming view from the bottom of the undimmed strip down to the
 * screen bottom, with the list pinned to the top of that dimming. The list's height is a
 * low-priority constraint that show sets to the row count times rowHeight. A stronger rule keeps
 * the list's bottom inside the window, so a long list is cut off at the screen bottom.
 */
#include "app/Class/Alert/MoneyList/MMSummaryWindow.h"

#include "app/Class/Alert/MoneyList/MMSummaryView.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

// Below the navigation bar, the tab menu and the summary header of the fund records screen.
CGFloat undimmedStripHeight()
{
    return kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? 203 : 179;
}

} // namespace

std::shared_ptr<MMSummaryWindow> MMSummaryWindow::show(const JSON& rows, std::function<void()> hidCall)
{
    auto window = UIView::make<MMSummaryWindow>(UIScreen::main().bounds());
    window->hidCall = std::move(hidCall);
    window->tableView->data = rows;
    window->tableView->reloadData();
    // For example, 4 rows ask for 180 points. Data that is not an array asks for 0, so the list
    // collapses.
    const CGFloat rowCount = rows.isArray() ? static_cast<CGFloat>(rows.count()) : 0;
    window->tableHeight_->setConstant(rowCount * MMSummaryView::rowHeight);
    return window;
}

MMSummaryWindow::MMSummaryWindow(const CGRect& frame)
    : UIWindow(frame)
{
}

void MMSummaryWindow::didCreate()
{
    UIWindow::didCreate();
    setupViews();
    setWindowLevel(UIWindowLevelAlert);
    setHidden(false);
    // The window itself is clear, so the strip above the dimming view stays visible and undimmed.
    setBackgroundColor(UIColor::clear());
}

void MMSummaryWindow::setupViews()
{
    auto dimming = UIView::create();
    dimming->setBackgroundColor(UIColor::black().withAlphaComponent(0.5));
    addSubview(dimming);
    makeConstraints(dimming, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.top.equalToSuperview().offset(undimmedStripHeight());
    });
    tableView = UIView::make<MMSummaryView>(CGRectZero, UITableViewStyle::Plain);
    addSubview(tableView);
    makeConstraints(tableView, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalTo(topOf(*dimming));
        // Priority 250 loses to the 750 bottom limit. For example, with a 179-point strip on a
        // 667-point screen, 12 rows ask for 540 points but get 488.
        tableHeight_ = make.height.equalTo(0).priority(250).constraint();
        make.bottom.lessThanOrEqualToSuperview().priority(750);
    });
}

void MMSummaryWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touches.empty() || !touches.front() || isHidden())
        return;
    const CGPoint point = touches.front()->locationInView(this);
    // Touches on the list stay with the list. Any other touch, including one on the undimmed
    // strip, closes the window.
    if (tableView && tableView->frame().contains(point))
        return;
    dismiss();
}

bool MMSummaryWindow::accessibilityPerformEscape()
{
    dismiss();
    return true;
}

void MMSummaryWindow::dismiss()
{
    // The opener drops the window in hidCall, so this reference keeps it alive until dismiss
    // returns.
    const auto keepAlive = sharedView();
    setHidden(true);
    if (const auto callback = hidCall)
        callback();
}

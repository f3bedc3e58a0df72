/*
 * Provides the base of the product pop-up windows. didCreate raises the window to the alert level,
 * shows it and dims the screen. A subclass supplies its panel through panelView, places it with
 * installPanel and fills it with showRows. Every way out (cancel button, back key, touch beside
 * the panel) goes through hideThenCall, so callBack runs once.
 */
#include "app/Class/Alert/ProductPanelWindow.h"

#include "app/Class/Alert/PopUpClosing.h"
#include "app/Class/Alert/ProductPanelView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

constexpr CGFloat panelInset = 15;
constexpr CGFloat panelCornerRadius = 3;

} // namespace

ProductPanelWindow::ProductPanelWindow(const CGRect& frame)
    : UIWindow(frame)
{
}

void ProductPanelWindow::didCreate()
{
    UIWindow::didCreate();
    setWindowLevel(UIWindowLevelAlert);
    setHidden(false);
    setBackgroundColor(UIColor(0, 0, 0, 0.5));
}

std::shared_ptr<NSLayoutConstraint> ProductPanelWindow::installPanel(const std::shared_ptr<ProductPanelView>& panel,
    CGFloat height)
{
    addSubview(panel);
    panel->setClipsToBounds(true);
    panel->layer().setCornerRadius(panelCornerRadius);
    std::shared_ptr<NSLayoutConstraint> heightConstraint;
    makeConstraints(panel, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(panelInset);
        make.right.equalToSuperview().offset(-panelInset);
        make.centerY.equalToSuperview();
        // The height constraint is handed back so the caller can change the panel's height after
        // installing it.
        heightConstraint = make.height.equalTo(height).constraint();
    });
    if (auto button = panel->cancelButton.lock()) {
        // A weak reference, so the button's action, held inside the window's own panel, does not
        // keep the window alive.
        std::weak_ptr<ProductPanelWindow> weakSelf = std::static_pointer_cast<ProductPanelWindow>(sharedView());
        button->addTarget(UIControlEvents::TouchUpInside, [weakSelf] {
            if (auto self = weakSelf.lock())
                self->cancel();
        });
    }
    return heightConstraint;
}

void ProductPanelWindow::showRows(const JSON& rows)
{
    auto panel = panelView();
    if (!panel)
        return;
    // Replacing data alone shows nothing until the table reloads.
    panel->data = rows;
    if (auto table = panel->tableView.lock())
        table->reloadData();
}

void ProductPanelWindow::cancel()
{
    hideThenCall(*this, callBack);
}

void ProductPanelWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touches.empty())
        return;
    auto panel = panelView();
    // Only the first touch counts. Its point is in window coordinates, which match the panel's
    // frame because the panel is a direct subview.
    const CGPoint point = touches.front()->locationInView(this);
    // With no panel, every touch closes the window.
    if (!panel || !panel->frame().contains(point))
        hideThenCall(*this, callBack);
}

bool ProductPanelWindow::accessibilityPerformEscape()
{
    cancel();
    return true;
}

#include "app/Class/Alert/ProductPanelWindow.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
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

std::shared_ptr<NSLayoutConstraint> ProductPanelWindow::installPanel(const std::shared_ptr<UIView>& panel,
    const std::shared_ptr<UIButton>& cancelButton, CGFloat height)
{
    addSubview(panel);
    panel->setClipsToBounds(true);
    panel->layer().setCornerRadius(panelCornerRadius);
    std::shared_ptr<NSLayoutConstraint> heightConstraint;
    makeConstraints(panel, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(panelInset);
        make.right.equalToSuperview().offset(-panelInset);
        make.centerY.equalToSuperview();
        heightConstraint = make.height.equalTo(height).constraint();
    });
    if (cancelButton) {
        std::weak_ptr<ProductPanelWindow> weakSelf = std::static_pointer_cast<ProductPanelWindow>(sharedView());
        cancelButton->addTarget(UIControlEvents::TouchUpInside, [weakSelf] {
            if (auto self = weakSelf.lock())
                self->cancel();
        });
    }
    return heightConstraint;
}

void ProductPanelWindow::cancel()
{
    close();
}

void ProductPanelWindow::close()
{
    if (isHidden())
        return;
    // Hiding lets the application drop the window; it must outlive this call.
    auto keepAlive = sharedView();
    setHidden(true);
    if (callBack)
        callBack();
}

void ProductPanelWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touches.empty())
        return;
    auto panel = panelView();
    const CGPoint point = touches.front()->locationInView(this);
    if (!panel || !panel->frame().contains(point))
        close();
}

ProductPanelWindow::PanelParts ProductPanelWindow::addPanelParts(UIView& panel, const std::string& title)
{
    PanelParts parts;
    panel.setBackgroundColor(UIColor::white());
    parts.titleLabel = UILabel::create();
    parts.titleLabel->setText(title);
    parts.titleLabel->setFont(UIFont::boldSystemFont(16));
    parts.titleLabel->setTextColor(kTextDarkColor());
    parts.titleLabel->setTextAlignment(NSTextAlignment::Center);
    parts.cancelButton = UIButton::create();
    parts.cancelButton->setTitle("关闭", UIControlState::Normal);
    parts.cancelButton->setTitleColor(kTextMediumColor(), UIControlState::Normal);
    parts.cancelButton->titleLabel()->setFont(UIFont::systemFont(14));
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    parts.tableView = UITableView::create();
    parts.tableView->setSeparatorColor(kSeparatorGrayColor());
    for (const std::shared_ptr<UIView>& view : { std::shared_ptr<UIView>(parts.titleLabel),
             std::shared_ptr<UIView>(parts.cancelButton), line, std::shared_ptr<UIView>(parts.tableView) })
        panel.addSubview(view);
    makeConstraints(parts.titleLabel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(60);
        make.right.equalToSuperview().offset(-60);
        make.top.equalToSuperview();
        make.height.equalTo(panelTitleHeight);
    });
    makeConstraints(parts.cancelButton, [](ConstraintMaker& make) {
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.size.equalTo(CGSize { 56, panelTitleHeight });
    });
    makeConstraints(line, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.top.equalToSuperview().offset(panelTitleHeight - 0.5);
        make.height.equalTo(0.5);
    });
    makeConstraints(parts.tableView, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.top.equalToSuperview().offset(panelTitleHeight);
        make.bottom.equalToSuperview();
    });
    return parts;
}

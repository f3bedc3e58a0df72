/*
 * Lays out the goods order detail as a full-screen grouped table, with a footer pinned to the
 * bottom over it. updateFooter rebuilds the footer from the record each time the model reports
 * one. It removes both footers and the table's inset, then shows at most one footer and sets the
 * inset to its height. Footer taps go to the model, which the buttons capture weakly.
 */
#include "app/Class/Me/Order/MMOrderDetailViewController.h"

#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderDetailFooterView.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderDetailTableView.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderDetailZanFooterView.h"
#include "app/Class/Me/Order/OrderDetail/OrderDetailBack.h"
#include "app/Class/Me/Order/OrderList/OrderRow.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/layout/ConstraintBuilder.h"

void MMOrderDetailViewController::setupUI()
{
    tableView = UIView::make<MMOrderDetailTableView>(CGRectZero, UITableViewStyle::Grouped);
    view()->addSubview(tableView);
    makeConstraints(tableView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}

void MMOrderDetailViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("订单详情");
    // vc must be set before setup, which reads the table to bind its route row.
    viewModel->vc = std::static_pointer_cast<MMOrderDetailViewController>(sharedController());
    viewModel->setup();
}

void MMOrderDetailViewController::popBack()
{
    popToOrderListAnchor(*this);
}

void MMOrderDetailViewController::updateFooter()
{
    // Both footers and the inset go first, so a record with no flags leaves no footer and no gap.
    if (footZview)
        footZview->removeFromSuperview();
    if (footView)
        footView->removeFromSuperview();
    if (tableView)
        tableView->setContentInset({});
    const JSON record = viewModel->productDetail.value();
    if (viewModel->isBuy) {
        // For the buyer, the first set flag wins, in this order: re-pay, similar goods, buy again.
        // The tag tells the model the action; a record with both ifShowOther and ifShowReBuy shows
        // only 查看同类商品 with tag 11.
        const std::pair<const char*, std::pair<const char*, int>> choices[] = {
            { kRowFlagRePay, { "立即支付", MMOrderDetailViewModel::payTag } },
            { "ifShowOther", { "查看同类商品", MMOrderDetailViewModel::similarGoodsTag } },
            { "ifShowReBuy", { "重新购买", MMOrderDetailViewModel::buyAgainTag } },
        };
        for (const auto& [flag, footer] : choices) {
            if (record[flag].boolValue()) {
                showFooter(footer.first);
                footView->button->setTag(footer.second);
                // A one-button footer excludes the praise footer, even when its flag is set.
                return;
            }
        }
    }
    // Reached always for the seller, and for a buyer whose record sets none of the three flags.
    if (record[kRowFlagZan].boolValue())
        showZanFooter();
}

void MMOrderDetailViewController::showFooter(const std::string& title)
{
    footView = UIView::make<MMOrderDetailFooterView>(CGRectZero);
    footView->button->setTitle(title, UIControlState::Normal);
    view()->addSubview(footView);
    const std::weak_ptr<MMOrderDetailViewModel> weakModel = viewModel;
    footView->button->addTarget(UIControlEvents::TouchUpInside, [weakModel](UIControl& button) {
        if (auto model = weakModel.lock())
            model->buttonClickWithButton(static_cast<UIButton&>(button));
    });
    pinFooter(*footView);
}

void MMOrderDetailViewController::showZanFooter()
{
    footZview = UIView::make<MMOrderDetailZanFooterView>(CGRectZero);
    view()->addSubview(footZview);
    const std::weak_ptr<MMOrderDetailViewModel> weakModel = viewModel;
    footZview->zanButton->addTarget(UIControlEvents::TouchUpInside, [weakModel] {
        if (auto model = weakModel.lock())
            model->zuanClick();
    });
    footZview->bfButton->addTarget(UIControlEvents::TouchUpInside, [weakModel] {
        if (auto model = weakModel.lock())
            model->noHappy();
    });
    pinFooter(*footZview);
}

void MMOrderDetailViewController::pinFooter(UIView& footer)
{
    // Only the footer's height, sides and bottom are fixed; the table keeps its full height
    // underneath.
    const double height = kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? tallScreenFooterHeight : footerHeight;
    makeConstraints(footer, [height](ConstraintMaker& make) {
        make.attributes({ NSLayoutAttribute::Left, NSLayoutAttribute::Right, NSLayoutAttribute::Bottom }).equalToSuperview();
        make.height.equalTo(height);
    });
    // The footer lies over the table's bottom: the last rows can still scroll above it.
    if (tableView)
        tableView->setContentInset({ 0, 0, height, 0 });
}

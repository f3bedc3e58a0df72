#pragma once

#include <memory>
#include <string>

#include "app/Class/Me/Order/MMOrderDetailViewModel.h"
#include "app/Expand/MMBaseViewController.h"

class MMOrderDetailFooterView;
class MMOrderDetailTableView;
class MMOrderDetailZanFooterView;

// The goods order detail "订单详情", made with its plain initialiser; the opener sets
// viewModel->isBuy (false for the seller) and viewModel->orderNo before showing it. It shows the
// order's status, its newest route entry and the goods in a table, and at the bottom at most one
// footer chosen by the record's flags: for the buyer "立即支付" (tag 10), "查看同类商品" (11) or
// "重新购买" (12), else, for buyer and seller, praise and complaint ("点赞", "不爽").
class MMOrderDetailViewController : public MMBaseViewController {
public:
    // The footer's height, and on screens taller than 751 points (with a home indicator).
    static constexpr double footerHeight = 45;
    static constexpr double tallScreenFooterHeight = 79;

    const std::shared_ptr<MMOrderDetailViewModel> viewModel = std::make_shared<MMOrderDetailViewModel>();
    std::shared_ptr<MMOrderDetailTableView> tableView;
    // The one-button footer last shown, and the praise and complaint footer last shown.
    std::shared_ptr<MMOrderDetailFooterView> footView;
    std::shared_ptr<MMOrderDetailZanFooterView> footZview;

    void setupUI() override;
    void viewDidLoad() override;
    // Back to the list, goods or cart screen the order was opened from (else one level).
    void popBack() override;

    // Replaces the footer by the record's flags; runs after every change of the record.
    virtual void updateFooter();
    virtual void showFooter(const std::string& title);
    virtual void showZanFooter();

private:
    void pinFooter(UIView& footer);
};

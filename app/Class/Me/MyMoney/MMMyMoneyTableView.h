#pragma once

#include <string>
#include <vector>

#include "platform/rx/PublishSubject.h"
#include "platform/ui/UITableView.h"

// The wallet's menu: 充值, 提现, 资金明细, 商品押金, 延时转款订单, 我的银行卡, 我的支付宝 and, only where
// the machine can check fingerprints when the table is made, 指纹支付, whose row says whether
// fingerprint payment is on. One grouped section of 50-point rows; every tap emits the row's index.
// Built in code: UIView::make<MMMyMoneyTableView>(frame, UITableViewStyle::Grouped).
class MMMyMoneyTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr int fingerprintRow = 7;
    static constexpr CGFloat rowHeight = 50;

    MMMyMoneyTableView(const CGRect& frame, UITableViewStyle style);

    // Chooses the text of the fingerprint row.
    bool isOpenTouchId = false;
    rx::PublishSubject<int> selectIndex;
    // The row titles and icon names, in row order.
    std::vector<std::string> datas;
    std::vector<std::string> images;

    void didCreate() override;

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
};

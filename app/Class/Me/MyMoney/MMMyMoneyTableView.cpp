/*
 * Fills the wallet menu while acting as its own data source and delegate. Row titles come from
 * datas and icons from images at the same index. images holds eight names while datas starts with
 * seven, so the eighth icon is used only when the fingerprint row is appended. The fingerprint
 * row's description follows isOpenTouchId, which the view model sets before reloading. Every tap
 * is published as the bare row index on selectIndex.
 */
#include "app/Class/Me/MyMoney/MMMyMoneyTableView.h"

#include "app/Class/Me/MyMoney/MMMyMoneyTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "platform/sdk/FingerprintAuthenticator.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

MMMyMoneyTableView::MMMyMoneyTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMMyMoneyTableView::didCreate()
{
    UITableView::didCreate();
    // sharedView yields the shared pointer of this same table, which is then installed as both its
    // data source and its delegate.
    auto self = std::static_pointer_cast<MMMyMoneyTableView>(sharedView());
    setDataSource(self);
    setDelegate(self);
    setBounces(false);
    setBackgroundColor(kBackgroundGrayColor());
    setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    // Zero estimates make the table take heights only from the delegate methods below.
    setEstimatedRowHeight(0);
    setEstimatedSectionHeaderHeight(0);
    setEstimatedSectionFooterHeight(0);
    registerNibForCellReuseIdentifier(MMMyMoneyTableViewCell::interfaceName, MMMyMoneyTableViewCell::interfaceName);
    datas = { "充值", "提现", "资金明细", "商品押金", "延时转款订单", "我的银行卡", "我的支付宝" };
    images = { "chongzhi", "me-tx", "money_list", "money-yj", "money-yszk", "me-card", "me-zfb", "me-touchid" };
    // Fingerprint support is checked once, here. A device that gains or loses it later keeps the
    // menu it was built with.
    if (FingerprintAuthenticator::create()->canEvaluatePolicy(FingerprintPolicy::deviceOwnerAuthenticationWithBiometrics))
        datas.emplace_back("指纹支付");
}

int MMMyMoneyTableView::tableViewNumberOfRowsInSection(UITableView&, int)
{
    return static_cast<int>(datas.size());
}

std::shared_ptr<UITableViewCell> MMMyMoneyTableView::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    // If the dequeued cell is not the wallet cell type, the cast yields null and that null is
    // returned unfilled.
    auto cell = std::dynamic_pointer_cast<MMMyMoneyTableViewCell>(
        tableView.dequeueReusableCell(MMMyMoneyTableViewCell::interfaceName, indexPath));
    if (!cell)
        return cell;
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (auto title = cell->titleLabel.lock())
        title->setText(row < datas.size() ? datas[row] : std::string());
    if (auto icon = cell->iconImageView.lock())
        icon->setImage(row < images.size() ? UIImage::named(images[row]) : nullptr);
    if (auto description = cell->descriptLabel.lock()) {
        // The description is hidden on every row except index 7. That index exists only when datas
        // has its eighth, fingerprint entry.
        description->setHidden(indexPath.row != fingerprintRow);
        if (indexPath.row == fingerprintRow)
            description->setText(isOpenTouchId ? "已开启指纹支付" : "未开启指纹支付");
    }
    return cell;
}

CGFloat MMMyMoneyTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&) { return rowHeight; }

CGFloat MMMyMoneyTableView::tableViewHeightForHeaderInSection(UITableView&, int) { return 10; }

// A near-zero footer instead of 0, so the grouped section shows no visible footer gap.
CGFloat MMMyMoneyTableView::tableViewHeightForFooterInSection(UITableView&, int) { return 0.1; }

void MMMyMoneyTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    // Only the row is sent; the table has a single section, so the index alone identifies the menu
    // item.
    selectIndex.onNext(indexPath.row);
}

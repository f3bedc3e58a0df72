/*
 * Drives the Me page table as its own data source and delegate. didCreate registers the four cell
 * builders and the header class, then reloads the whole table whenever advs changes. Each row
 * factory dequeues a cell, hands it advs where it shows advertisement content, and sets its
 * callbacks to closures that hold the table weakly and forward into the public signals.
 * Order-section row taps send status 0, while shortcut taps send 1 to 4, so subscribers to
 * buySignal and sellSignal receive both.
 */
#include "app/Class/Me/Me/MMMeTableView.h"

#include "app/Class/Me/Me/MMMeBuyTableViewCell.h"
#include "app/Class/Me/Me/MMMeSellTableViewCell.h"
#include "app/Class/Me/Me/MMMeTableViewCell.h"
#include "app/Class/Me/Me/MMMeTableViewHeaderView.h"
#include "app/Class/Me/Me/MMMeUserInfoTableViewCell.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/TableHelpers.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

namespace {

// A height the grouped table keeps as "none" (0 would mean its default).
constexpr CGFloat noHeight = 0.1;
constexpr CGFloat sectionGap = 10;

} // namespace

MMMeTableView::MMMeTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
    , datas { "我发布的商品", "充值", "我的资金", "我的收藏", "我的申请", "意见反馈", "联系客服" }
    , images { "ycs", "chongzhi", "money_list", "me_like", "me_apply", "facebook", "customer" }
{
}

void MMMeTableView::didCreate()
{
    UITableView::didCreate();
    auto self = std::static_pointer_cast<MMMeTableView>(sharedView());
    serveTableItself(self);
    // Estimated header and footer heights are turned off, so the exact heights from the methods
    // below are used.
    setEstimatedSectionHeaderHeight(0);
    setEstimatedSectionFooterHeight(0);
    setShowsVerticalScrollIndicator(false);
    setBackgroundColor(kBackgroundGrayColor());
    setBounces(false);
    // For each cell, the reuse identifier and the interface name are the same string.
    registerNibForCellReuseIdentifier(MMMeUserInfoTableViewCell::interfaceName, MMMeUserInfoTableViewCell::interfaceName);
    registerNibForCellReuseIdentifier(MMMeBuyTableViewCell::interfaceName, MMMeBuyTableViewCell::interfaceName);
    registerNibForCellReuseIdentifier(MMMeSellTableViewCell::interfaceName, MMMeSellTableViewCell::interfaceName);
    registerNibForCellReuseIdentifier(MMMeTableViewCell::interfaceName, MMMeTableViewCell::interfaceName);
    registerClassForHeaderFooterViewReuseIdentifier<MMMeTableViewHeaderView>(MMMeTableViewHeaderView::reuseIdentifierName);
    // subscribeWeak holds the table weakly. Any new advs value, including null, reloads every
    // section, because both the user row and the bought-section header read advs.
    bag_.insert(advs.subscribeWeak(self, [](MMMeTableView& table, const JSON&) { table.reloadData(); }));
}

bool MMMeTableView::hasBigAdvertisement() const
{
    const JSON& data = advs.value();
    // Both the data and its personalBig entry must be present. Data with only personalLittle gives
    // false, so the header stays at noHeight.
    return !data.isMissingOrNull() && !data["personalBig"].isMissingOrNull();
}

int MMMeTableView::numberOfSectionsInTableView(UITableView&) { return 4; }

int MMMeTableView::tableViewNumberOfRowsInSection(UITableView&, int section)
{
    // Sections 0 to 2 have one row each. The menu has one row per datas entry, seven in all.
    return section == menuSection ? static_cast<int>(datas.size()) : 1;
}

CGFloat MMMeTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    switch (indexPath.section) {
    case userSection:
        // Taller screens get 220 instead of 196. The extra 24 points match the user row's
        // status-bar inset growing from 20 to 44.
        return kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? tallUserRowHeight : userRowHeight;
    case boughtSection:
    case soldSection:
        return orderRowHeight;
    default:
        return menuRowHeight;
    }
}

CGFloat MMMeTableView::tableViewHeightForHeaderInSection(UITableView&, int section)
{
    // The header is 60 only above the bought row when there is a big advertisement; every other
    // header is 0.1.
    return section == boughtSection && hasBigAdvertisement() ? advertisementHeaderHeight : noHeight;
}

CGFloat MMMeTableView::tableViewHeightForFooterInSection(UITableView&, int section)
{
    // A 10-point gap follows the user, bought and sold sections; the menu, which is last, ends
    // with 0.1.
    return section == menuSection ? noHeight : sectionGap;
}

std::shared_ptr<UIView> MMMeTableView::tableViewViewForHeaderInSection(UITableView& tableView, int section)
{
    // Uses the same condition as the header height, so a header view is made only where that
    // method gives 60.
    if (section != boughtSection || !hasBigAdvertisement())
        return nullptr;
    auto header = std::dynamic_pointer_cast<MMMeTableViewHeaderView>(
        tableView.dequeueReusableHeaderFooterView(MMMeTableViewHeaderView::reuseIdentifierName));
    if (!header)
        return nullptr;
    // The header gets the whole advertisement data and picks personalBig out of it itself.
    header->model = advs.value();
    header->setupAdvertisement();
    std::weak_ptr<MMMeTableView> weakSelf = std::static_pointer_cast<MMMeTableView>(sharedView());
    // The callback is set on every call, so a reused header forwards into this table. The event
    // name tells the big advertisement apart from the small one.
    header->callBack = [weakSelf](const JSON& advertisement) {
        auto table = weakSelf.lock();
        if (!table)
            return;
        table->advertSingal.onNext(advertisement);
        trackEvent("KS630_Me_Big_ADV");
    };
    return header;
}

std::shared_ptr<UITableViewCell> MMMeTableView::tableViewCellForRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    switch (indexPath.section) {
    case userSection:
        return userCell(indexPath);
    case boughtSection:
        return boughtCell(indexPath);
    case soldSection:
        return soldCell(indexPath);
    default:
        return menuCell(indexPath);
    }
}

std::shared_ptr<UITableViewCell> MMMeTableView::userCell(const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMMeUserInfoTableViewCell>(
        dequeueReusableCell(MMMeUserInfoTableViewCell::interfaceName, indexPath));
    if (!cell)
        return nullptr;
    cell->model = advs.value();
    cell->setupAdvertisement();
    std::weak_ptr<MMMeTableView> weakSelf = std::static_pointer_cast<MMMeTableView>(sharedView());
    // userCallBack comes from avatar or name taps while logged out. setCallBack comes from the
    // settings button and from those same taps while logged in; see userClick.
    cell->userCallBack = [weakSelf] {
        if (auto table = weakSelf.lock())
            table->loginSignal.onNext();
    };
    cell->setCallBack = [weakSelf] {
        if (auto table = weakSelf.lock())
            table->setSingal.onNext();
    };
    cell->messCallBack = [weakSelf] {
        if (auto table = weakSelf.lock())
            table->messageSingal.onNext();
    };
    cell->advertisingCallBack = [weakSelf](const JSON& advertisement) {
        auto table = weakSelf.lock();
        if (!table)
            return;
        table->advertSingal.onNext(advertisement);
        trackEvent("KS630_Me_Small_ADV");
    };
    return cell;
}

std::shared_ptr<UITableViewCell> MMMeTableView::boughtCell(const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMMeBuyTableViewCell>(
        dequeueReusableCell(MMMeBuyTableViewCell::interfaceName, indexPath));
    if (!cell)
        return nullptr;
    std::weak_ptr<MMMeTableView> weakSelf = std::static_pointer_cast<MMMeTableView>(sharedView());
    // The shortcut index, 1 to 4, passes straight into buySignal.
    cell->itemChoose = [weakSelf](int index) {
        if (auto table = weakSelf.lock())
            table->buySignal.onNext(index);
    };
    return cell;
}

std::shared_ptr<UITableViewCell> MMMeTableView::soldCell(const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMMeSellTableViewCell>(
        dequeueReusableCell(MMMeSellTableViewCell::interfaceName, indexPath));
    if (!cell)
        return nullptr;
    std::weak_ptr<MMMeTableView> weakSelf = std::static_pointer_cast<MMMeTableView>(sharedView());
    cell->itemChoose = [weakSelf](int index) {
        if (auto table = weakSelf.lock())
            table->sellSignal.onNext(index);
    };
    return cell;
}

std::shared_ptr<UITableViewCell> MMMeTableView::menuCell(const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMMeTableViewCell>(
        dequeueReusableCell(MMMeTableViewCell::interfaceName, indexPath));
    // datas and images run in parallel, so row 1 pairs "充值" with "chongzhi". A row beyond datas
    // gets the cell exactly as dequeued.
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (!cell || row >= datas.size())
        return cell;
    if (auto icon = cell->iconImageView.lock())
        icon->setImage(UIImage::named(images[row]));
    if (auto title = cell->titleLabel.lock())
        title->setText(datas[row]);
    return cell;
}

void MMMeTableView::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath)
{
    // The row is deselected at once. The order sections send 0, which no shortcut uses, and the
    // user section sends nothing because its buttons have their own callbacks.
    tableView.deselectRowAtIndexPath(indexPath, false);
    switch (indexPath.section) {
    case boughtSection:
        buySignal.onNext(0);
        break;
    case soldSection:
        sellSignal.onNext(0);
        break;
    case menuSection:
        // The menu sends its row number, 0 to 6, in datas order; for example, 2 means "我的资金".
        pushSignal.onNext(indexPath.row);
        break;
    default:
        break;
    }
}

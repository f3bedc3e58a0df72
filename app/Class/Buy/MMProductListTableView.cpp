#include "app/Class/Buy/MMProductListTableView.h"

#include "app/Class/Buy/MMProductAccountTableViewCell.h"
#include "app/Class/Buy/MMProductSectionHeaderView.h"
#include "app/Class/Buy/MMProductShopTableViewCell.h"
#include "app/Class/Buy/MMProductTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/TableHelpers.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILongPressGestureRecognizer.h"
#include "platform/ui/UITouch.h"

namespace {

constexpr CGFloat noHeight = 0.1;
constexpr CGFloat shopRowHeight = 75;
constexpr CGFloat accountRowHeight = 155;
constexpr CGFloat goodsRowHeight = 75;
constexpr CGFloat taggedGoodsRowHeight = 85;
constexpr CGFloat shopSectionGap = 10;
constexpr CGFloat goodsHeaderHeight = 35;

} // namespace

MMProductListTableView::MMProductListTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMProductListTableView::didCreate()
{
    UITableView::didCreate();
    auto self = std::static_pointer_cast<MMProductListTableView>(sharedView());
    serveTableItself(self);
    setBackgroundColor(kBackgroundGrayColor());
    auto& bag = rx::appSubscriptionBag();
    std::weak_ptr<MMProductListTableView> weakSelf = self;
    const auto reload = [](MMProductListTableView& table, const JSON&) { table.reloadData(); };
    bag.insert(datas.skip(1).subscribeWeak(weakSelf, reload));
    bag.insert(shops.skip(1).subscribeWeak(weakSelf, reload));
    registerNibForCellReuseIdentifier(MMProductShopTableViewCell::interfaceName, MMProductShopTableViewCell::interfaceName);
    registerNibForCellReuseIdentifier(MMProductTableViewCell::interfaceName, MMProductTableViewCell::interfaceName);
    registerNibForCellReuseIdentifier(MMProductAccountTableViewCell::interfaceName,
        MMProductAccountTableViewCell::interfaceName);
    registerClassForHeaderFooterViewReuseIdentifier<MMProductSectionHeaderView>(MMProductSectionHeaderView::reuseId);
    auto longPress = UILongPressGestureRecognizer::create([weakSelf](UIGestureRecognizer& recognizer) {
        if (auto table = weakSelf.lock())
            table->longGesClickWithGes(recognizer);
    });
    longPress->setDelegate(self);
    addGestureRecognizer(longPress);
}

bool MMProductListTableView::isAccountType() const
{
    return gameType.value()["id"].stringValue() == gameAccountTypeId;
}

bool MMProductListTableView::hasShops() const
{
    return shops.value().count() > 0;
}

int MMProductListTableView::numberOfSectionsInTableView(UITableView&)
{
    return datas.value().count() > 0 ? 2 : 1;
}

int MMProductListTableView::tableViewNumberOfRowsInSection(UITableView&, int section)
{
    if (section == 0)
        return isAccountType() ? 0 : static_cast<int>(shops.value().count());
    return static_cast<int>(datas.value().count());
}

std::shared_ptr<UITableViewCell> MMProductListTableView::tableViewCellForRowAtIndexPath(UITableView&,
    const IndexPath& indexPath)
{
    if (indexPath.section == 0) {
        auto cell = std::dynamic_pointer_cast<MMProductShopTableViewCell>(
            dequeueReusableCell(MMProductShopTableViewCell::interfaceName, indexPath));
        if (cell)
            cell->setModel(shops.value()[indexPath.row]);
        return cell;
    }
    const JSON row = datas.value()[indexPath.row];
    if (isAccountType()) {
        auto cell = std::dynamic_pointer_cast<MMProductAccountTableViewCell>(
            dequeueReusableCell(MMProductAccountTableViewCell::interfaceName, indexPath));
        if (!cell)
            return nullptr;
        cell->setModel(row);
        std::weak_ptr<MMProductListTableView> weakSelf = std::static_pointer_cast<MMProductListTableView>(sharedView());
        cell->callBack = [weakSelf, index = indexPath.row] {
            auto table = weakSelf.lock();
            if (table && table->productImageCallBack)
                table->productImageCallBack(index);
        };
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<MMProductTableViewCell>(
        dequeueReusableCell(MMProductTableViewCell::interfaceName, indexPath));
    if (!cell)
        return nullptr;
    cell->model = row;
    cell->configure();
    return cell;
}

CGFloat MMProductListTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    if (indexPath.section == 0)
        return shopRowHeight;
    if (isAccountType())
        return accountRowHeight;
    return datas.value()[indexPath.row]["icons"].count() > 0 ? taggedGoodsRowHeight : goodsRowHeight;
}

CGFloat MMProductListTableView::tableViewHeightForHeaderInSection(UITableView&, int section)
{
    if (isAccountType())
        return noHeight;
    if (section == 0)
        return hasShops() ? shopSectionGap : noHeight;
    return goodsHeaderHeight;
}

CGFloat MMProductListTableView::tableViewHeightForFooterInSection(UITableView&, int section)
{
    if (section == 0 && !isAccountType() && hasShops())
        return shopSectionGap;
    return noHeight;
}

std::shared_ptr<UIView> MMProductListTableView::tableViewViewForHeaderInSection(UITableView&, int section)
{
    if (section != 1 || isAccountType())
        return nullptr;
    return dequeueReusableHeaderFooterView(MMProductSectionHeaderView::reuseId);
}

void MMProductListTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    if (indexPath.section == 1) {
        if (callBack)
            callBack(datas.value()[indexPath.row]);
    } else if (shopCallBack) {
        shopCallBack(shops.value()[indexPath.row]);
    }
}

void MMProductListTableView::scrollViewDidScroll(UIScrollView&)
{
    if (scrollCallBack)
        scrollCallBack();
}

bool MMProductListTableView::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch)
{
    return !std::dynamic_pointer_cast<UIButton>(touch.view());
}

void MMProductListTableView::longGesClickWithGes(UIGestureRecognizer& recognizer)
{
    if (recognizer.state() != UIGestureRecognizerState::Began) {
        setUserInteractionEnabled(true);
        return;
    }
    setUserInteractionEnabled(false);
    auto path = indexPathForRowAtPoint(recognizer.locationInView(this));
    if (!path)
        return;
    if (path->section == 0) {
        setUserInteractionEnabled(true);
        return;
    }
    if (longCallBack)
        longCallBack(path->row);
}

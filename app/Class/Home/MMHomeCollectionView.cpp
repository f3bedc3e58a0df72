#include "app/Class/Home/MMHomeCollectionView.h"

#include "app/Class/Home/MMCollectionHeaderReusableView.h"
#include "app/Class/Home/MMHomeCollectionViewCell.h"
#include "app/Expand/MMCarouselView.h"
#include "app/Expand/MMMetrics.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UICollectionViewLayoutAttributes.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

constexpr CGFloat carouselAspect = 165.0 / 375.0;
constexpr CGFloat headerExtraHeight = 10 + 40;

} // namespace

MMHomeCollectionView::MMHomeCollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UICollectionView(frame, std::move(layout))
{
}

void MMHomeCollectionView::didCreate()
{
    UICollectionView::didCreate();
    auto self = std::static_pointer_cast<MMHomeCollectionView>(sharedView());
    setDataSource(self);
    setDelegate(self);
    setBackgroundColor(UIColor::white());
    setBounces(false);
    setShowsVerticalScrollIndicator(false);
    registerNibForCellWithReuseIdentifier(MMHomeCollectionViewCell::homeInterfaceName,
        MMHomeCollectionViewCell::homeInterfaceName);
    registerNibForSupplementaryViewOfKind(MMCollectionHeaderReusableView::interfaceName,
        UICollectionElementKindSectionHeader, MMCollectionHeaderReusableView::interfaceName);
    const auto reload = [](MMHomeCollectionView& view, const JSON&) { view.reloadData(); };
    auto& bag = rx::appSubscriptionBag();
    bag.insert(images.subscribeWeak(self, reload));
    bag.insert(datas.subscribeWeak(self, reload));
    bag.insert(types.subscribeWeak(self, reload));
}

int MMHomeCollectionView::gameCount() const
{
    const JSON& games = datas.value();
    return games.isArray() ? static_cast<int>(games.count()) : 0;
}

int MMHomeCollectionView::collectionViewNumberOfItemsInSection(UICollectionView&, int) { return gameCount(); }

std::shared_ptr<UICollectionViewCell> MMHomeCollectionView::collectionViewCellForItemAtIndexPath(
    UICollectionView& collectionView, const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMHomeCollectionViewCell>(collectionView.dequeueReusableCellWithReuseIdentifier(
        MMHomeCollectionViewCell::homeInterfaceName, indexPath));
    if (cell)
        cell->setModel(datas.value()[indexPath.item()]);
    return cell;
}

void MMHomeCollectionView::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const IndexPath& indexPath)
{
    if (callBack && indexPath.item() >= 0 && indexPath.item() < gameCount())
        callBack(datas.value()[indexPath.item()]);
}

CGSize MMHomeCollectionView::headerSize() const
{
    const CGFloat width = kScreenWidth();
    const bool hasIcons = !types.value().isNull() && types.value().exists();
    return { width, width * carouselAspect + headerExtraHeight
            + (hasIcons ? MMCollectionHeaderReusableView::iconRowHeight : 0) };
}

CGSize MMHomeCollectionView::collectionViewLayoutReferenceSizeForHeaderInSection(UICollectionView&,
    UICollectionViewLayout&, int)
{
    return headerSize();
}

std::shared_ptr<UICollectionReusableView> MMHomeCollectionView::collectionViewViewForSupplementaryElementOfKind(
    UICollectionView& collectionView, const std::string& kind, const IndexPath& indexPath)
{
    auto header = std::dynamic_pointer_cast<MMCollectionHeaderReusableView>(
        collectionView.dequeueReusableSupplementaryViewOfKind(kind, MMCollectionHeaderReusableView::interfaceName,
            indexPath));
    if (!header)
        return nullptr;
    if (auto carousel = header->carouselView.lock())
        carousel->setAdvertisements(images.value());
    header->callBack = callBackType;
    std::weak_ptr<MMHomeCollectionView> weakSelf = std::static_pointer_cast<MMHomeCollectionView>(sharedView());
    header->callBackToProductList = [weakSelf](int index) {
        if (auto self = weakSelf.lock())
            self->bannerDidSelect(index);
    };
    const JSON& icons = types.value();
    const bool hasIcons = !icons.isNull() && icons.exists();
    header->setTypes(hasIcons ? std::optional<JSON>(icons) : std::nullopt);
    if (auto height = header->stackViewHeight.lock())
        height->setConstant(hasIcons ? MMCollectionHeaderReusableView::iconRowHeight : 0);
    return header;
}

void MMHomeCollectionView::bannerDidSelect(int index)
{
    if (!callBackProductList)
        return;
    const JSON& banners = images.value();
    const bool inList = banners.isArray() && index >= 0 && index < static_cast<int>(banners.count());
    callBackProductList(inList ? banners[index] : JSON::null());
}

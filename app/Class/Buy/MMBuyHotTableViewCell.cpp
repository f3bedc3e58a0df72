#include "app/Class/Buy/MMBuyHotTableViewCell.h"

#include "app/Class/Buy/GameRowTracking.h"
#include "app/Class/Buy/MMSellHotCollectionViewCell.h"
#include "app/Class/Sell/MMSellHotCollectionFlowLayout.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMBuyHotTableViewCell::MMBuyHotTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMBuyHotTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMBuyHotTableViewCell>(CGRect { 0, 0, 375, 125 });
        cell->setReuseIdentifier(interfaceName);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        cell->setBackgroundColor(UIColor::white());
        auto grid = UICollectionView::create(CGRectZero, MMSellHotCollectionFlowLayout::create());
        grid->setBackgroundColor(UIColor::white());
        grid->setScrollEnabled(false);
        grid->setShowsVerticalScrollIndicator(false);
        cell->contentView()->addSubview(grid);
        makeConstraints(grid, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
        grid->setDataSource(cell);
        grid->setDelegate(cell);
        cell->collectionView = grid;
        return InterfaceRegistry::Objects { cell };
    });
}

void MMBuyHotTableViewCell::awakeFromNib()
{
    UITableViewCell::awakeFromNib();
    if (auto grid = collectionView.lock())
        grid->registerNibForCellWithReuseIdentifier(MMSellHotCollectionViewCell::interfaceName,
            MMSellHotCollectionViewCell::interfaceName);
}

int MMBuyHotTableViewCell::itemCount() const { return model.isArray() ? static_cast<int>(model.count()) : 0; }

int MMBuyHotTableViewCell::collectionViewNumberOfItemsInSection(UICollectionView&, int) { return itemCount(); }

std::shared_ptr<UICollectionViewCell> MMBuyHotTableViewCell::collectionViewCellForItemAtIndexPath(
    UICollectionView& grid, const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMSellHotCollectionViewCell>(
        grid.dequeueReusableCellWithReuseIdentifier(MMSellHotCollectionViewCell::interfaceName, indexPath));
    if (cell) {
        cell->model = model[indexPath.item()];
        cell->configure();
    }
    return cell;
}

void MMBuyHotTableViewCell::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const IndexPath& indexPath)
{
    if (indexPath.item() < 0 || indexPath.item() >= itemCount())
        return;
    const JSON game = model[indexPath.item()];
    if (callBack)
        callBack(game);
    trackGameRowChoice(tapEventId, game);
}

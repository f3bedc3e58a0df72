/*
 * Builds the ID-picture cell for the registry and loads its picture. buildCell makes a cell of
 * itemSize whose image view fills the content view. loadImage hands the model's text to
 * showServerPicture.
 */
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderTradingViewCollectionViewCell.h"

#include "app/Class/Buy/ServerPicture.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

InterfaceRegistry::Objects buildCell(const std::shared_ptr<UIResponder>&)
{
    using Cell = MMAccountOrderTradingViewCollectionViewCell;
    auto cell = UIView::make<Cell>(CGRect { CGPointZero, Cell::itemSize });
    // The reuse identifier equals the interface name, which the trading page both registers and
    // dequeues by.
    cell->setReuseIdentifier(Cell::interfaceName);
    auto image = UIImageView::create();
    image->setContentMode(UIViewContentMode::ScaleAspectFit);
    image->setClipsToBounds(true);
    cell->contentView()->addSubview(image);
    // All edges are pinned, so the picture scales with the cell.
    makeConstraints(image, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    cell->imageView = image;
    return { cell };
}

} // namespace

MMAccountOrderTradingViewCollectionViewCell::MMAccountOrderTradingViewCollectionViewCell(const CGRect& frame)
    : UICollectionViewCell(frame)
{
}

void MMAccountOrderTradingViewCollectionViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildCell);
}

void MMAccountOrderTradingViewCollectionViewCell::loadImage()
{
    if (model.isNull() || !model.exists())
        return;
    if (auto image = imageView.lock())
        showServerPicture(*image, model.stringValue());
}

#include "app/Class/Home/MMHomeCollectionViewCell.h"

#include "platform/ui/InterfaceRegistry.h"

MMHomeCollectionViewCell::MMHomeCollectionViewCell(const CGRect& frame)
    : MMSellHotCollectionViewCell(frame)
{
}

void MMHomeCollectionViewCell::registerHomeInterface()
{
    InterfaceRegistry::shared().registerInterface(homeInterfaceName, [](const std::shared_ptr<UIResponder>&) {
        return InterfaceRegistry::Objects { buildFromInterface<MMHomeCollectionViewCell>(homeInterfaceName) };
    });
}

void MMHomeCollectionViewCell::setModel(const JSON& row)
{
    model = row;
    configure();
}

/*
 * Registers the builder of the cart row with a scale, and shows that row's plain title and its
 * "proportion" text.
 */
#include "app/Class/Buy/Car/View/MMCarTableViewCell.h"

#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"

MMCarTableViewCell::MMCarTableViewCell(const CGRect& frame)
    : CartRowCell(frame)
{
}

void MMCarTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMCarTableViewCell>();
        // true has buildCartRow add the scale label, and the label it returns is kept in
        // scaleLabel.
        cell->scaleLabel = buildCartRow(cell, interfaceName, true);
        return InterfaceRegistry::Objects { cell };
    });
}

void MMCarTableViewCell::showTitle()
{
    // Each label is filled only while its outlet still resolves.
    if (auto title = ctitleLabel.lock())
        title->setText(model["title"].stringValue());
    if (auto scale = scaleLabel.lock())
        scale->setText(model["proportion"].stringValue());
}

/*
 * Registers the builder of the cart row without a scale, and shows that row's title as attributed
 * text.
 */
#include "app/Class/Buy/Car/View/MMCarNBuyTableViewCell.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

MMCarNBuyTableViewCell::MMCarNBuyTableViewCell(const CGRect& frame)
    : CartRowCell(frame)
{
}

void MMCarNBuyTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMCarNBuyTableViewCell>();
        // false builds the row without a scale label; the value buildCartRow returns is not kept.
        buildCartRow(cell, interfaceName, false);
        return InterfaceRegistry::Objects { cell };
    });
}

void MMCarNBuyTableViewCell::showTitle()
{
    auto title = ctitleLabel.lock();
    // The title is left alone once the label outlet no longer resolves.
    if (!title)
        return;
    TextAttributes attributes;
    attributes.font = UIFont::systemFont(15);
    attributes.foregroundColor = kTextDarkColor();
    // Spaces the lines of a wrapped title 12 points apart.
    attributes.paragraphStyle = NSParagraphStyle { .lineSpacing = 12 };
    title->setAttributedText(NSAttributedString(model["title"].stringValue(), attributes));
}

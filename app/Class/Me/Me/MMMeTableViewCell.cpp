/*
 * Registers the builder for the Me page's menu row. It makes a 375×50 white cell with no selection
 * highlight, adds the icon and title through addMenuRowParts, and keeps weak handles to them for
 * MMMeTableView::menuCell to fill.
 */
#include "app/Class/Me/Me/MMMeTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMMeTableViewCell::MMMeTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMMeTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMMeTableViewCell>(CGRect { 0, 0, 375, 50 });
        cell->setReuseIdentifier(interfaceName);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        cell->setBackgroundColor(UIColor::white());
        auto content = cell->contentView();

        const MenuRowParts parts = addMenuRowParts(*content);
        cell->titleLabel = parts.title;
        cell->iconImageView = parts.icon;
        return InterfaceRegistry::Objects { cell };
    });
}

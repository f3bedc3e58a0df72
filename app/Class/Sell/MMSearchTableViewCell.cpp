#include "app/Class/Sell/MMSearchTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMSearchTableViewCell::MMSearchTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMSearchTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMSearchTableViewCell>(CGRect { 0, 0, 375, 40 });
        cell->setReuseIdentifier(interfaceName);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        cell->contentView()->setBackgroundColor(UIColor::white());
        auto title = addRowTitle(*cell->contentView(), 15);
        addBottomSeparator(*cell->contentView());
        cell->titleLabel = title;
        return InterfaceRegistry::Objects { cell };
    });
}

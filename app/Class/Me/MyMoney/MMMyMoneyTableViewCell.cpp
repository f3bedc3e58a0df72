/*
 * Registers the builder for a wallet menu cell. It makes a white 50-point row with no selection
 * highlight and adds the shared icon, title and arrow parts. It also adds a grey description,
 * hidden by default, to the left of the arrow. The icon, title and description are stored as weak
 * references for the table to fill per row.
 */
#include "app/Class/Me/MyMoney/MMMyMoneyTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMMyMoneyTableViewCell::MMMyMoneyTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMMyMoneyTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMMyMoneyTableViewCell>(CGRect { 0, 0, 375, 50 });
        // The reuse identifier equals the interface name, which is the name the table registers
        // and dequeues with.
        cell->setReuseIdentifier(interfaceName);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        cell->setBackgroundColor(UIColor::white());
        auto content = cell->contentView();

        const MenuRowParts parts = addMenuRowParts(*content);
        auto description = addLabel(*content, 13, kTextLightColor());
        // Starts hidden because only the fingerprint row shows it; the table sets visibility on
        // every fill, so reused cells don't keep a stale state.
        description->setHidden(true);
        makeConstraints(description, [&](ConstraintMaker& make) {
            // Anchored by its right edge 8 points before the arrow, so longer text grows
            // leftwards.
            make.right.equalTo(leftOf(parts.arrow)).offset(-8);
            make.centerY.equalToSuperview();
        });
        cell->iconImageView = parts.icon;
        cell->titleLabel = parts.title;
        cell->descriptLabel = description;
        return InterfaceRegistry::Objects { cell };
    });
}

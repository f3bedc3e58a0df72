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
        cell->setReuseIdentifier(interfaceName);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        cell->setBackgroundColor(UIColor::white());
        auto content = cell->contentView();

        auto icon = addRowIcon(*content, 22);
        auto title = addLabel(*content, 15, kTextDarkColor());
        makeConstraints(title, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(icon)).offset(12);
            make.centerY.equalToSuperview();
        });
        auto arrow = addLabel(*content, 15, kTextLightColor());
        arrow->setText("›");
        makeConstraints(arrow, [](ConstraintMaker& make) {
            make.right.equalToSuperview().offset(-15);
            make.centerY.equalToSuperview();
        });
        auto description = addLabel(*content, 13, kTextLightColor());
        description->setHidden(true);
        makeConstraints(description, [&](ConstraintMaker& make) {
            make.right.equalTo(leftOf(arrow)).offset(-8);
            make.centerY.equalToSuperview();
        });
        addBottomSeparator(*content);

        cell->iconImageView = icon;
        cell->titleLabel = title;
        cell->descriptLabel = description;
        return InterfaceRegistry::Objects { cell };
    });
}

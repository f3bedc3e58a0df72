#include "app/Class/Sell/MMSearchTableViewCell.h"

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
        auto title = UILabel::create();
        title->setFont(UIFont::systemFont(15));
        title->setTextColor(kTextDarkColor());
        cell->contentView()->addSubview(title);
        makeConstraints(title, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.right.equalToSuperview().offset(-15);
            make.centerY.equalToSuperview();
        });
        auto line = UIView::create();
        line->setBackgroundColor(kSeparatorGrayColor());
        cell->contentView()->addSubview(line);
        makeConstraints(line, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.right.equalToSuperview();
            make.bottom.equalToSuperview();
            make.height.equalTo(0.5);
        });
        cell->titleLabel = title;
        return InterfaceRegistry::Objects { cell };
    });
}

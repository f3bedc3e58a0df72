#include "app/Class/Alert/MMRightMenuTableViewCell.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMRightMenuTableViewCell::MMRightMenuTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMRightMenuTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMRightMenuTableViewCell>(CGRect { 0, 0, 165, 40 });
        cell->setReuseIdentifier(interfaceName);
        auto content = cell->contentView();

        auto icon = UIImageView::create();
        icon->setContentMode(UIViewContentMode::ScaleAspectFit);
        content->addSubview(icon);
        makeConstraints(icon, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.centerY.equalToSuperview();
            make.size.equalTo(CGSize { 20, 20 });
        });

        auto title = UILabel::create();
        title->setFont(UIFont::systemFont(14));
        title->setTextColor(kTextDarkColor());
        content->addSubview(title);
        makeConstraints(title, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(icon)).offset(12);
            make.right.equalToSuperview().offset(-10);
            make.centerY.equalToSuperview();
        });

        cell->iconImageView = icon;
        cell->titleLabel = title;
        return InterfaceRegistry::Objects { cell };
    });
}

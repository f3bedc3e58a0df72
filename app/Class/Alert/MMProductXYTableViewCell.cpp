#include "app/Class/Alert/MMProductXYTableViewCell.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

void MMProductXYTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMProductXYTableViewCell>(UITableViewCellStyle::Default, interfaceName);
        cell->setFrame({ 0, 0, 345, rowHeight });
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        auto content = cell->contentView();
        auto title = UILabel::create();
        title->setFont(UIFont::systemFont(14));
        title->setTextColor(kTextDarkColor());
        auto text = UILabel::create();
        text->setFont(UIFont::systemFont(12));
        text->setTextColor(kTextMediumColor());
        content->addSubview(title);
        content->addSubview(text);
        makeConstraints(title, [](ConstraintMaker& make) {
            make.horizontalEdges.equalToSuperview().inset(15);
            make.top.equalToSuperview().offset(5);
            make.height.equalTo(18);
        });
        makeConstraints(text, [&](ConstraintMaker& make) {
            make.horizontalEdges.equalToSuperview().inset(15);
            make.top.equalTo(bottomOf(title)).offset(2);
            make.height.equalTo(16);
        });
        cell->titleLabel = title;
        cell->contentLabel = text;
        return InterfaceRegistry::Objects { cell };
    });
}

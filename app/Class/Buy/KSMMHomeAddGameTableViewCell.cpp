#include "app/Class/Buy/KSMMHomeAddGameTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

KSMMHomeAddGameTableViewCell::KSMMHomeAddGameTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void KSMMHomeAddGameTableViewCell::showName(UILabel& label, const JSON& row)
{
    const JSON name = row["name"];
    label.setText(name.isString() ? name.stringValue() : std::string());
}

void KSMMHomeAddGameTableViewCell::setModel(const JSON& model)
{
    model_ = model;
    if (auto label = titleLabel.lock())
        showName(*label, model_);
}

void KSMMHomeAddGameTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<KSMMHomeAddGameTableViewCell>(CGRect { 0, 0, 375, 45 });
        cell->setReuseIdentifier(interfaceName);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        cell->setBackgroundColor(UIColor::white());
        auto content = cell->contentView();
        content->setBackgroundColor(UIColor::white());

        auto title = addRowTitle(*content, 30);

        addBottomSeparator(*content);

        cell->titleLabel = title;
        return InterfaceRegistry::Objects { cell };
    });
}

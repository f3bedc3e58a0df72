#include "app/Class/Alert/MMProductAreaView.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/layout/ConstraintBuilder.h"

void MMProductAreaView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto panel = UIView::make<MMProductAreaView>(CGRect { 0, 0, 345, 375 });
        panel->addParts("可交易区服", rowHeight);
        return InterfaceRegistry::Objects { panel };
    });
}

std::shared_ptr<UITableViewCell> MMProductAreaView::tableViewCellForRowAtIndexPath(UITableView& table,
    const IndexPath& indexPath)
{
    auto cell = table.dequeueReusableCell(cellIdentifier);
    if (!cell)
        return cell;
    auto label = std::dynamic_pointer_cast<UILabel>(cell->viewWithTag(rowLabelTag));
    if (!label) {
        label = UILabel::create();
        label->setTag(rowLabelTag);
        label->setTextColor(kTextDarkColor());
        label->setFont(UIFont::systemFont(15));
        cell->addSubview(label);
        makeConstraints(label, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.right.equalToSuperview().offset(-15);
            make.top.equalToSuperview();
            make.bottom.equalToSuperview();
        });
    }
    label->setText(data[indexPath.row].stringValue());
    return cell;
}

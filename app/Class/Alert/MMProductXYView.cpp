#include "app/Class/Alert/MMProductXYView.h"

#include "app/Class/Alert/MMProductXYTableViewCell.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"

void MMProductXYView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto panel = UIView::make<MMProductXYView>(CGRect { 0, 0, 345, 410 });
        panel->addParts("服务保障", MMProductXYTableViewCell::rowHeight);
        return InterfaceRegistry::Objects { panel };
    });
}

std::shared_ptr<UITableViewCell> MMProductXYView::tableViewCellForRowAtIndexPath(UITableView& table,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMProductXYTableViewCell>(
        table.dequeueReusableCell(MMProductXYTableViewCell::interfaceName, indexPath));
    if (!cell)
        return cell;
    const JSON row = data[indexPath.row];
    if (auto title = cell->titleLabel.lock())
        title->setText(row["title"].stringValue());
    if (auto text = cell->contentLabel.lock())
        text->setText(row["remark"].stringValue());
    return cell;
}

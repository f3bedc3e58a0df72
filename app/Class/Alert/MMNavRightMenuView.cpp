#include "app/Class/Alert/MMNavRightMenuView.h"

#include "app/Class/Alert/MMRightMenuTableViewCell.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMNavRightMenuView::MMNavRightMenuView(const CGRect& frame)
    : UIView(frame)
{
}

std::string MMNavRightMenuView::rowText(const Row& row, const std::string& key)
{
    auto found = row.find(key);
    return found == row.end() ? std::string() : found->second;
}

int MMNavRightMenuView::tableViewNumberOfRowsInSection(UITableView&, int) { return static_cast<int>(data.size()); }

CGFloat MMNavRightMenuView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&) { return rowHeight; }

std::shared_ptr<UITableViewCell> MMNavRightMenuView::tableViewCellForRowAtIndexPath(UITableView& table,
                                                                                   const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMRightMenuTableViewCell>(
        table.dequeueReusableCell(MMRightMenuTableViewCell::interfaceName, indexPath));
    if (!cell || indexPath.row < 0 || indexPath.row >= static_cast<int>(data.size()))
        return cell;
    const Row& row = data[static_cast<std::size_t>(indexPath.row)];
    if (auto title = cell->titleLabel.lock())
        title->setText(rowText(row, "title"));
    if (auto icon = cell->iconImageView.lock())
        icon->setImage(UIImage::named(rowText(row, "image")));
    return cell;
}

void MMNavRightMenuView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    // The rows may have been replaced since the table was laid out.
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(data.size()))
        return;
    // The pick closes the window that owns this view.
    auto keepAlive = sharedView();
    const std::string title = rowText(data[static_cast<std::size_t>(indexPath.row)], "title");
    if (callBack)
        callBack(title, indexPath.row);
    trackEventWithAttributes(pickEvent, JSON::object({ { "title", JSON(title) } }));
}

void MMNavRightMenuView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto view = UIView::make<MMNavRightMenuView>(CGRect { 0, 0, 165, 206 });
        auto table = UITableView::create();
        table->setSeparatorStyle(UITableViewCellSeparatorStyle::None);
        table->setBackgroundColor(UIColor::white());
        view->addSubview(table);
        makeConstraints(table, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
        table->setDataSource(view);
        table->setDelegate(view);
        view->tableView = table;
        return InterfaceRegistry::Objects { view };
    });
}

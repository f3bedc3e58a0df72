#include "app/Class/Alert/MMProductListAlertView.h"

#include "app/Class/Alert/MMProductListTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

MMProductListAlertView::MMProductListAlertView(const CGRect& frame)
    : UIView(frame)
{
}

int MMProductListAlertView::numberOfRows() const { return data.isArray() ? static_cast<int>(data.count()) : 0; }

int MMProductListAlertView::tableViewNumberOfRowsInSection(UITableView&, int) { return numberOfRows(); }

CGFloat MMProductListAlertView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&) { return rowHeight; }

std::shared_ptr<UITableViewCell> MMProductListAlertView::tableViewCellForRowAtIndexPath(UITableView& table,
                                                                                       const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMProductListTableViewCell>(
        table.dequeueReusableCell(MMProductListTableViewCell::interfaceName, indexPath));
    if (!cell)
        return nullptr;
    const JSON row = data[indexPath.row];
    const std::string name = row["name"].stringValue();
    const bool isCurrentChoice
        = !defaultModel["name"].isMissingOrNull() && name == defaultModel["name"].stringValue();
    if (auto title = cell->titleLabel.lock()) {
        title->setText(name);
        title->setTextColor(isCurrentChoice ? kThemeBlueColor() : kTextDarkColor());
    }
    if (auto mark = cell->isSelectImageVieiw.lock())
        mark->setHidden(!isCurrentChoice);
    return cell;
}

void MMProductListAlertView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    // The rows may have been replaced since the table was laid out.
    if (indexPath.row < 0 || indexPath.row >= numberOfRows() || !callBack)
        return;
    const JSON row = data[indexPath.row];
    callBack(row == defaultModel ? JSON::null() : row);
}

void MMProductListAlertView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto view = UIView::make<MMProductListAlertView>(CGRect { 0, 0, 375, 400 });
        addTable(view, 0);
        return InterfaceRegistry::Objects { view };
    });
}

void MMProductListAlertView::addTable(const std::shared_ptr<MMProductListAlertView>& view, CGFloat top)
{
    auto table = UITableView::create();
    table->setSeparatorColor(kSeparatorGrayColor());
    table->setBackgroundColor(UIColor::white());
    view->addSubview(table);
    std::shared_ptr<NSLayoutConstraint> height;
    makeConstraints(table, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview().offset(top);
        height = make.height.equalTo(0).constraint();
    });
    table->setDataSource(view);
    table->setDelegate(view);
    view->tableView = table;
    view->tableHeight = height;
}

std::shared_ptr<NSLayoutConstraint> MMProductListAlertView::fillWindowBelowFilterBar(UIWindow& window)
{
    window.addSubview(sharedView());
    const CGFloat top = kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? tallScreenListTop : listTop;
    std::shared_ptr<NSLayoutConstraint> topConstraint;
    makeConstraints(sharedView(), [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        topConstraint = make.top.equalToSuperview().offset(top).constraint();
    });
    if (auto table = tableView.lock()) {
        table->setBounces(false);
        table->registerNibForCellReuseIdentifier(MMProductListTableViewCell::interfaceName,
                                                 MMProductListTableViewCell::interfaceName);
    }
    return topConstraint;
}

CGRect MMProductListAlertView::tableFrameIn(const UIView& view) const
{
    auto table = tableView.lock();
    return table ? table->convertRectToView(table->bounds(), &view) : CGRectZero;
}

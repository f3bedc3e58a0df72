#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobiileReaWindow.h"

#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat hairline = 0.5;

} // namespace

MMMobiileReaWindow::MMMobiileReaWindow(const CGRect& frame)
    : RecordListWindow(frame)
{
}

void MMMobiileReaWindow::didCreate()
{
    RecordListWindow::didCreate();
    setWindowLevel(UIWindowLevelAlert);
    setHidden(false);
    setupTable();
}

void MMMobiileReaWindow::setupTable()
{
    makeTableView();
    makeConstraints(tableView, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.top.equalToSuperview().offset(hairline);
    });
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(hairline);
    });
}

std::shared_ptr<MMMobiileReaWindow> MMMobiileReaWindow::show(const JSON& rows,
    std::function<void(const JSON& row)> callBack, CGFloat top)
{
    if (rows.isMissingOrNull())
        return nullptr;
    auto window = UIView::make<MMMobiileReaWindow>(CGRect { 0, top, kScreenWidth(), rowsHeight(rows) + hairline });
    window->callBack = std::move(callBack);
    window->model = rows;
    window->tableView->reloadData();
    return window;
}

void MMMobiileReaWindow::sizeToRows()
{
    CGRect bounds = frame();
    bounds.size.height = rowsHeight(model) + hairline;
    setFrame(bounds);
}

void MMMobiileReaWindow::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    if (callBack)
        callBack(model[indexPath.row]);
}

bool MMMobiileReaWindow::accessibilityPerformEscape()
{
    if (const auto keyWindow = UIApplication::shared().keyWindow())
        keyWindow->endEditing(false);
    return true;
}

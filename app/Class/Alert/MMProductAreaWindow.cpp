#include "app/Class/Alert/MMProductAreaWindow.h"

#include "app/Class/Alert/MMProductAreaView.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

void MMProductAreaWindow::registerInterfaces()
{
    MMProductAreaView::registerInterface();
}

std::vector<std::string> MMProductAreaWindow::areaNames(const std::string& text)
{
    std::string joined = text;
    replaceAll(joined, "】【", "-");
    replaceAll(joined, "】", "");
    replaceAll(joined, "【", "");
    std::vector<std::string> names;
    std::size_t start = 0;
    for (std::size_t dash = joined.find('-'); dash != std::string::npos; dash = joined.find('-', start)) {
        names.push_back(joined.substr(start, dash - start));
        start = dash + 1;
    }
    names.push_back(joined.substr(start));
    return names;
}

std::shared_ptr<MMProductAreaWindow> MMProductAreaWindow::show(const JSON& areas, const std::string& title,
    std::function<void()> callBack)
{
    auto window = UIView::make<MMProductAreaWindow>(UIScreen::main().bounds());
    window->callBack = std::move(callBack);
    if (!window->areaView)
        return window;
    if (auto label = window->areaView->titleLabel.lock())
        label->setText(title);
    JSON rows = JSON::array();
    for (const auto& name : areaNames(areas.stringValue()))
        rows.append(name);
    window->showRows(rows);
    return window;
}

MMProductAreaWindow::MMProductAreaWindow(const CGRect& frame)
    : ProductPanelWindow(frame)
{
}

void MMProductAreaWindow::didCreate()
{
    ProductPanelWindow::didCreate();
    setupAreaView();
}

void MMProductAreaWindow::setupAreaView()
{
    areaView = InterfaceRegistry::shared().load(MMProductAreaView::interfaceName).last<MMProductAreaView>();
    if (!areaView)
        return;
    installPanel(areaView, kScreenWidth());
    if (auto table = areaView->tableView.lock())
        table->registerClassForCellReuseIdentifier<UITableViewCell>(MMProductAreaView::cellIdentifier);
}

std::shared_ptr<ProductPanelView> MMProductAreaWindow::panelView() const
{
    return areaView;
}

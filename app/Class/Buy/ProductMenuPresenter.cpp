#include "app/Class/Buy/ProductMenuPresenter.h"

#include "app/Class/Alert/MMProductMenuWindow.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

void presentProductMenu(UITableView& table, const IndexPath& indexPath, const JSON& product, bool isAccountList,
    const std::function<void(int action)>& handler)
{
    auto cell = table.cellForRowAtIndexPath(indexPath);
    if (!cell)
        return;
    auto keyWindow = UIApplication::shared().keyWindow();
    const CGRect rowFrame = table.convertRectToView(cell->frame(), keyWindow.get());
    auto window = MMProductMenuWindow::show(product, isAccountList, rowFrame.origin.y, rowFrame.size.height);
    if (!window)
        return;
    window->callBack = handler;
    window->runloop.run();
}

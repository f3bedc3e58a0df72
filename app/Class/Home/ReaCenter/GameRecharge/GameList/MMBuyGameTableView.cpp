#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMBuyGameTableView.h"

MMBuyGameTableView::MMBuyGameTableView(const CGRect& frame, UITableViewStyle style)
    : MMBaseTableView(frame, style)
{
}

void MMBuyGameTableView::didCreate()
{
    MMBaseTableView::didCreate();
    auto self = std::static_pointer_cast<MMBuyGameTableView>(sharedView());
    configureGameIndexTable(*this, self);
    setEstimatedRowHeight(0);
    setEstimatedSectionHeaderHeight(0);
    setEstimatedSectionFooterHeight(0);
    const auto reload = [](MMBuyGameTableView& table, const JSON&) { table.reloadData(); };
    disposeBag_.insert(datas.subscribeWeak(self, reload));
    disposeBag_.insert(hotDatas.subscribeWeak(self, reload));
}

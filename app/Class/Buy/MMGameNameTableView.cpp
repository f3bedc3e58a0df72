#include "app/Class/Buy/MMGameNameTableView.h"

#include "app/Class/Buy/GameRowTracking.h"
#include "platform/rx/AppSubscriptionBag.h"

MMGameNameTableView::MMGameNameTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMGameNameTableView::didCreate()
{
    UITableView::didCreate();
    auto self = std::static_pointer_cast<MMGameNameTableView>(sharedView());
    configureGameIndexTable(*this, self);
    const auto reload = [](MMGameNameTableView& table, const JSON&) { table.reloadData(); };
    auto& bag = rx::appSubscriptionBag();
    bag.insert(datas.skip(1).subscribeWeak(self, reload));
    bag.insert(hots.skip(1).subscribeWeak(self, reload));
}

void MMGameNameTableView::hotGameChosen(const JSON& game) { clickCallBack.onNext(game); }

void MMGameNameTableView::letterGameChosen(const JSON& game)
{
    clickCallBack.onNext(game);
    trackGameRowChoice(identifier, game);
}

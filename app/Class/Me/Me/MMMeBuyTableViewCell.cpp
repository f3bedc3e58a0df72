#include "app/Class/Me/Me/MMMeBuyTableViewCell.h"

#include "app/Class/Root/KSMMApp.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"

MMMeBuyTableViewCell::MMMeBuyTableViewCell(const CGRect& frame)
    : MMMeOrderTableViewCell(frame)
{
}

void MMMeBuyTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMMeBuyTableViewCell>(CGRect { 0, 0, 375, 110 });
        cell->setReuseIdentifier(interfaceName);
        std::vector<Shortcut> shortcuts {
            { "待付款", "order_dfk", false, {}, {}, {} },
            { "待发货", "order_dfh", true, {}, {}, {} },
            { "待确认", "order_dqr", true, {}, {}, {} },
            { "已完成", "order_ywc", false, {}, {}, {} },
        };
        buildRow(*cell, "我买到的", shortcuts);
        cell->待付款 = shortcuts[0].view;
        cell->待发货 = shortcuts[1].view;
        cell->dfhBackView = shortcuts[1].badge;
        cell->待发货alert = shortcuts[1].countLabel;
        cell->待确认 = shortcuts[2].view;
        cell->dqrBackView = shortcuts[2].badge;
        cell->待确认alert = shortcuts[2].countLabel;
        cell->已完成 = shortcuts[3].view;
        return InterfaceRegistry::Objects { cell };
    });
}

std::vector<std::weak_ptr<UIView>> MMMeBuyTableViewCell::badgeViews() const { return { dfhBackView, dqrBackView }; }

void MMMeBuyTableViewCell::bindCounters()
{
    KSMMApp& app = KSMMApp::shared();
    bindCounter(app.buyDqrMesNum, dqrBackView, 待确认alert);
    bindCounter(app.buyDfhMesNum, dfhBackView, 待发货alert);
}

void MMMeBuyTableViewCell::addItemTaps()
{
    for (const auto& shortcut : { 待付款, 待发货, 已完成, 待确认 })
        addItemTap(shortcut);
}

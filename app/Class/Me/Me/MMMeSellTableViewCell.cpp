/*
 * Registers the builder for the sold-orders row and ties its two badges to the session's
 * sold-order counters. The builder lays out four shortcuts through buildRow and keeps weak handles
 * to the views it gets back. The base class then rounds the badges, binds the counters and adds
 * the taps.
 */
#include "app/Class/Me/Me/MMMeSellTableViewCell.h"

#include "app/Class/Root/KSMMApp.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"

MMMeSellTableViewCell::MMMeSellTableViewCell(const CGRect& frame)
    : MMMeOrderTableViewCell(frame)
{
}

void MMMeSellTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMMeSellTableViewCell>(CGRect { 0, 0, 375, 110 });
        cell->setReuseIdentifier(interfaceName);
        // Only the first two shortcuts carry a badge, matching the two counters bound in
        // bindCounters. The order sets the tags, so 待发货 becomes tab 1 and 已取消 tab 4.
        std::vector<Shortcut> shortcuts {
            { "待发货", "order_dfh", true, {}, {}, {} },
            { "已发货", "order_yfh", true, {}, {}, {} },
            { "已完成", "order_ywc", false, {}, {}, {} },
            { "已取消", "order_yqx", false, {}, {}, {} },
        };
        buildRow(*cell, "我卖出的", shortcuts);
        cell->待发货 = shortcuts[0].view;
        cell->dalertBackView = shortcuts[0].badge;
        cell->待发货alert = shortcuts[0].countLabel;
        cell->已发货 = shortcuts[1].view;
        cell->yalertBackView = shortcuts[1].badge;
        cell->已发货alert = shortcuts[1].countLabel;
        cell->已完成 = shortcuts[2].view;
        cell->已取消 = shortcuts[3].view;
        return InterfaceRegistry::Objects { cell };
    });
}

std::vector<std::weak_ptr<UIView>> MMMeSellTableViewCell::badgeViews() const
{
    return { yalertBackView, dalertBackView };
}

void MMMeSellTableViewCell::bindCounters()
{
    KSMMApp& app = KSMMApp::shared();
    bindCounter(app.sellDfhMesNum, dalertBackView, 待发货alert);
    bindCounter(app.sellYfhMesNum, yalertBackView, 已发货alert);
}

void MMMeSellTableViewCell::addItemTaps()
{
    for (const auto& shortcut : { 待发货, 已发货, 已完成, 已取消 })
        addItemTap(shortcut);
}

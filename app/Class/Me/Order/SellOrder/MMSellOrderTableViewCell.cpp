/*
 * The sold-orders row. Its builder makes the shared order row without a copy button and keeps the
 * badge. configure shows the order and adds action buttons chosen by the row's flags, each of
 * which returns its code through clickCallBack.
 */
#include "app/Class/Me/Order/SellOrder/MMSellOrderTableViewCell.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"

namespace {

InterfaceRegistry::Objects buildCell(const std::shared_ptr<UIResponder>&)
{
    // Built at the shared row height of 102, with the interface name as its reuse identifier.
    auto cell = UIView::make<MMSellOrderTableViewCell>(CGRect { 0, 0, 375, OrderRowCell::rowHeight });
    cell->setReuseIdentifier(MMSellOrderTableViewCell::interfaceName);
    cell->orderMessageImageView = OrderRowCell::buildRow(cell, false).messageMark;
    return { cell };
}

} // namespace

MMSellOrderTableViewCell::MMSellOrderTableViewCell(const CGRect& frame)
    : OrderRowCell(frame)
{
}

void MMSellOrderTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildCell);
}

void MMSellOrderTableViewCell::configure()
{
    // A null model leaves the row as it stands.
    if (model.isNull())
        return;
    showTexts(model["orderNo"].stringValue(), sellerRowAmountText(model), tradeTag(model, false));
    // Buttons are added right to left in the order pushed: with ifShowFh and kRowFlagZan both set,
    // 开始发货 sits at the right edge, 服务不错 70 points left of it and 感觉不爽 140 points left.
    std::vector<ActionButton> buttons;
    const UIColor red = UIColor::systemRed();
    if (model["ifShowFh"].boolValue())
        buttons.push_back({ 10001, "开始发货", red });
    if (model[kRowFlagZan].boolValue()) {
        buttons.push_back({ 10002, "服务不错", kThemeBlueColor() });
        buttons.push_back({ 10003, "感觉不爽", red });
    }
    if (model["ifShowYszk"].boolValue())
        buttons.push_back({ 10004, "查看转款时间", kTextMediumColor(), 90 });
    addButtons(buttons);
}

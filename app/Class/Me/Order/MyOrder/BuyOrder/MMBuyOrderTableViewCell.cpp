/*
 * Builds and fills the row used by the buyer's order lists. buildCell lays out the row with the
 * shared OrderRowCell layout, keeps its message mark and wires the copy button to
 * copyOrderNoButton through a weak reference. configure reads `model` and sets the texts and the
 * action buttons from the row's flags.
 */
#include "app/Class/Me/Order/MyOrder/BuyOrder/MMBuyOrderTableViewCell.h"

#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIWindow.h"

namespace {

InterfaceRegistry::Objects buildCell(const std::shared_ptr<UIResponder>&)
{
    // The reuse identifier equals the interface name, so tables dequeue the cell by the name it
    // was registered under.
    auto cell = UIView::make<MMBuyOrderTableViewCell>(CGRect { 0, 0, 375, OrderRowCell::rowHeight });
    cell->setReuseIdentifier(MMBuyOrderTableViewCell::interfaceName);
    auto outlets = OrderRowCell::buildRow(cell, true);
    cell->messageImageView = outlets.messageMark;
    std::weak_ptr<MMBuyOrderTableViewCell> weakCell = cell;
    outlets.copyButton->addTarget(UIControlEvents::TouchUpInside, [weakCell](UIControl&) {
        if (auto shown = weakCell.lock())
            shown->copyOrderNoButton();
    });
    return { cell };
}

} // namespace

MMBuyOrderTableViewCell::MMBuyOrderTableViewCell(const CGRect& frame)
    : OrderRowCell(frame)
{
}

void MMBuyOrderTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildCell);
}

void MMBuyOrderTableViewCell::configure()
{
    // A null model leaves the row exactly as it was.
    if (model.isNull())
        return;
    showTexts(shownOrderNumber(model), buyerRowAmountText(model), tradeTag(model, true));
    // Buttons are added in the order they are pushed, and each carries its action tag
    // (10001–10007). Only 查看同类商品 asks for a width of 90.
    std::vector<ActionButton> buttons;
    const UIColor red = UIColor::systemRed();
    if (model["extractAccount"].boolValue())
        buttons.push_back({ 10007, "提取资料", red });
    if (model[kRowFlagRePay].boolValue())
        buttons.push_back({ 10001, "立即支付", red });
    if (model[kRowFlagGet].boolValue()) {
        buttons.push_back({ 10002, "确认收货", kThemeBlueColor() });
        buttons.push_back({ 10003, "未收到货", red });
    }
    if (model[kRowFlagZan].boolValue()) {
        buttons.push_back({ 10004, "服务不错", kThemeBlueColor() });
        buttons.push_back({ 10005, "感觉不爽", red });
    }
    if (model["ifShowOther"].boolValue())
        buttons.push_back({ 10006, "查看同类商品", kTextMediumColor(), 90 });
    addButtons(buttons);
}

void MMBuyOrderTableViewCell::copyOrderNoButton()
{
    auto label = orderNumberLabel.lock();
    // If the label is gone, an empty string is copied. The one-second message appears only when a
    // key window exists.
    UIPasteboard::general().setString(label ? label->text() : std::string());
    if (auto window = UIApplication::shared().keyWindow())
        showMessage(*window, "订单编号已复制", 1.0);
}

/*
 * Builds the fund-record row through the interface registry and fills it from a JSON record.
 * registerInterface hands buildCell to the shared registry under interfaceName. The builder adds
 * six labels to the content view, lays them out in three lines and keeps weak references to five
 * of them on the cell; the fixed "订单号:" caption is not kept. The list sets `model` and then calls
 * applyModel for each row. prepareForReuse puts the amount colour back to green, so a colorStatus
 * outside 0 to 2 shows green rather than the colour of the record the cell showed before.
 */
#include "app/Class/Me/MyMoney/MoneyList/View/KSMMFundsListTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MoneyText.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Left inset of the labels on the left and right inset of the labels on the right.
constexpr CGFloat margin = 15;

InterfaceRegistry::Objects buildCell(const std::shared_ptr<UIResponder>&)
{
    // The 95-point height matches the list's row height; the constraints against the content view
    // decide the real width.
    auto cell = UIView::make<KSMMFundsListTableViewCell>(CGRect { 0, 0, 375, 95 });
    cell->setReuseIdentifier(KSMMFundsListTableViewCell::interfaceName);
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    auto& content = *cell->contentView();
    content.setBackgroundColor(UIColor::white());

    // Kind line: typeName goes here. The amount sits on the same line, to its right.
    auto status = addLabel(content, 15, kTextDarkColor());
    auto money = addLabel(content, 16, kIncomeGreenColor());
    money->setFont(UIFont::boldSystemFont(16));
    money->setTextAlignment(NSTextAlignment::Right);
    auto orderCaption = addLabel(content, 13, kTextLightColor());
    orderCaption->setText("订单号:");
    auto orderNumber = addLabel(content, 13, kTextMediumColor());
    auto time = addLabel(content, 13, kTextLightColor());
    auto statusName = addLabel(content, 13, kTextMediumColor());
    statusName->setTextAlignment(NSTextAlignment::Right);

    makeConstraints(status, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.top.equalToSuperview().offset(14);
        // The right edge stops 160 points short: the 140-point amount label, its 15-point margin
        // and a 5-point gap, so a long kind does not run under the amount.
        make.right.equalToSuperview().offset(-160);
    });
    makeConstraints(money, [&](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-margin);
        make.centerY.equalTo(centerYOf(*status));
        make.width.equalTo(140);
    });
    makeConstraints(orderCaption, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.top.equalTo(bottomOf(*status)).offset(10);
    });
    makeConstraints(orderNumber, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*orderCaption)).offset(4);
        make.centerY.equalTo(centerYOf(*orderCaption));
        // A "less than or equal" right edge lets a short order number keep its own width while a
        // long one stops at the margin.
        make.right.lessThanOrEqualToSuperview().offset(-margin);
    });
    makeConstraints(time, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.top.equalTo(bottomOf(*orderCaption)).offset(8);
    });
    makeConstraints(statusName, [&](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-margin);
        make.centerY.equalTo(centerYOf(*time));
        make.width.equalTo(140);
    });
    addBottomSeparator(content);

    // Only weak references are stored, and applyModel skips any label that is gone.
    cell->statusLabel = status;
    cell->moneyLabel = money;
    cell->timeLabel = time;
    cell->orderNumberLabel = orderNumber;
    cell->statusNameLabel = statusName;
    return { cell };
}

} // namespace

KSMMFundsListTableViewCell::KSMMFundsListTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void KSMMFundsListTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildCell);
}

void KSMMFundsListTableViewCell::applyModel()
{
    // Order number, time and kind are shown only when the record carries them as texts.
    if (auto label = orderNumberLabel.lock())
        label->setText(model["orderNo"].optionalString().value_or(""));
    if (auto label = timeLabel.lock())
        label->setText(model["addTime"].optionalString().value_or(""));
    if (auto label = statusLabel.lock())
        label->setText(model["typeName"].optionalString().value_or(""));
    // Unlike the three above, statusName is read with stringValue rather than optionalString.
    if (auto label = statusNameLabel.lock())
        label->setText(model["statusName"].stringValue());
    auto money = moneyLabel.lock();
    // Without the amount label, neither the amount text nor its colour is set.
    if (!money)
        return;
    // Joins moneyOperateStr, the money value formatted by moneyText, and "元", in that order.
    money->setText(model["moneyOperateStr"].stringValue() + moneyText(model["money"]) + "元");
    switch (model["colorStatus"].intValue()) {
    case 0:
        money->setTextColor(kTextLightColor());
        break;
    case 1:
        money->setTextColor(kIncomeGreenColor());
        break;
    case 2:
        money->setTextColor(kExpenseOrangeColor());
        break;
    // Any other colorStatus leaves the colour unchanged. After prepareForReuse that colour is
    // green.
    default:
        break;
    }
}

void KSMMFundsListTableViewCell::prepareForReuse()
{
    // The base reset runs first, and then only the amount colour is restored; the texts are
    // rewritten by the next applyModel.
    UITableViewCell::prepareForReuse();
    if (auto money = moneyLabel.lock())
        money->setTextColor(kIncomeGreenColor());
}

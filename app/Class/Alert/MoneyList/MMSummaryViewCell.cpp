/*
 * Builds the summary row in code under its interface name and fills it from one JSON row. The
 * builder stores the two labels in weak fields so that applyRow can reach them. applyRow skips any
 * label that no longer exists.
 */
#include "app/Class/Alert/MoneyList/MMSummaryViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MoneyText.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMSummaryViewCell::MMSummaryViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMSummaryViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMSummaryViewCell>(CGRect { 0, 0, 375, 45 });
        // The reuse identifier is the interface name, which is the identifier MMSummaryView
        // dequeues with.
        cell->setReuseIdentifier(interfaceName);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        cell->contentView()->setBackgroundColor(UIColor::white());
        auto title = addRowTitle(*cell->contentView(), 150);
        // The amount is right-aligned in a 140-point label, 15 points from the right edge, beside
        // a 150-point title.
        auto content = addLabel(*cell->contentView(), 15, kExpenseOrangeColor());
        content->setTextAlignment(NSTextAlignment::Right);
        makeConstraints(content, [](ConstraintMaker& make) {
            make.right.equalToSuperview().offset(-15);
            make.centerY.equalToSuperview();
            make.width.equalTo(140);
        });
        addBottomSeparator(*cell->contentView());
        cell->titleLabel = title;
        cell->contentLabel = content;
        return InterfaceRegistry::Objects { cell };
    });
}

void MMSummaryViewCell::applyRow(const JSON& row)
{
    // Only "+" gives the income colour. Any other sign, including an empty one, gives orange. For
    // example, {moneyOperateStr "-", sumMoney 12} shows "-" followed by moneyText of 12, in
    // orange.
    const std::string sign = row["moneyOperateStr"].stringValue();
    if (auto title = titleLabel.lock())
        title->setText(row["typeName"].stringValue());
    if (auto content = contentLabel.lock()) {
        content->setText(sign + moneyText(row["sumMoney"]));
        content->setTextColor(sign == "+" ? kIncomeGreenColor() : kExpenseOrangeColor());
    }
}

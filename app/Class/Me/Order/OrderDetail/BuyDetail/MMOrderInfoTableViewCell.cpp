/*
 * Builds the goods row in code and fills it from an order record. buildInfoRow lays out a bold
 * heading, a hairline rule and six caption-and-value lines at fixed offsets inside a 284-point
 * cell. It stores the value labels, and the first caption, in the cell's weak fields.
 * updateContent later maps record fields onto those labels. The first caption is left empty
 * because its text comes from the record's "roleNameTitle".
 */
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderInfoTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MoneyText.h"
#include "platform/foundation/Text.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat headerHeight = 45;
constexpr CGFloat firstLineTop = 55;
constexpr CGFloat lineHeight = 37;
constexpr CGFloat valueLeft = 95;

// One line of the goods: a caption (or an empty caption label the server's text fills) and the
// value beside it.
std::pair<std::shared_ptr<UILabel>, std::shared_ptr<UILabel>> addLine(UIView& content, int line, const char* caption)
{
    auto name = addLabel(content, 14, kTextLightColor());
    name->setText(caption);
    auto value = addLabel(content, 14, kTextDarkColor());
    const CGFloat top = firstLineTop + line * lineHeight;
    makeConstraints(name, [top](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(top);
        make.left.equalToSuperview().offset(15);
        // Captions are capped at 75 points, so a caption starting at 15 ends by 90, before the
        // value column at 95.
        make.width.lessThanOrEqualTo(valueLeft - 20);
    });
    makeConstraints(value, [top](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(top);
        make.left.equalToSuperview().offset(valueLeft);
        make.right.lessThanOrEqualToSuperview().offset(-15);
    });
    return { name, value };
}

InterfaceRegistry::Objects buildInfoRow()
{
    auto cell = UIView::make<MMOrderInfoTableViewCell>(CGRect { 0, 0, 375, 284 });
    cell->setReuseIdentifier(MMOrderInfoTableViewCell::interfaceName);
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    auto content = cell->contentView();
    content->setBackgroundColor(UIColor::white());
    auto heading = addLabel(*content, 15, kTextDarkColor());
    heading->setFont(UIFont::boldSystemFont(15));
    heading->setText("商品信息");
    makeConstraints(heading, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.top.equalToSuperview().offset(14);
    });
    auto rule = UIView::create();
    rule->setBackgroundColor(kSeparatorGrayColor());
    content->addSubview(rule);
    makeConstraints(rule, [](ConstraintMaker& make) {
        // The rule sits at 45, the bottom of the header, 10 points above the first line at 55.
        make.top.equalToSuperview().offset(headerHeight);
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview();
        make.height.equalTo(0.5);
    });
    auto [roleCaption, role] = addLine(*content, 0, "");
    cell->roleNameTitleLabel = roleCaption;
    cell->roleNameLabel = role;
    cell->orderNoLabel = addLine(*content, 1, "订单编号").second;
    cell->areaServiceLabel = addLine(*content, 2, "游戏区服").second;
    auto title = addLine(*content, 3, "商品标题").second;
    // Only the title wraps, to at most two lines, and it uses a smaller 13-point font.
    title->setNumberOfLines(2);
    title->setFont(UIFont::systemFont(13));
    cell->titleLabel = title;
    cell->priceLabel = addLine(*content, 4, "订单金额").second;
    cell->numberLabel = addLine(*content, 5, "购买数量").second;
    if (auto price = cell->priceLabel.lock())
        price->setTextColor(UIColor::systemRed());
    return { cell };
}

} // namespace

MMOrderInfoTableViewCell::MMOrderInfoTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMOrderInfoTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) { return buildInfoRow(); });
}

void MMOrderInfoTableViewCell::updateContent()
{
    // A null record leaves the labels as they were, including any text from an earlier use of the
    // reused cell.
    if (model.isNull())
        return;
    // Each label is paired with its text, and a label that has already been released is skipped.
    // The area text has each ">>" replaced by "/", so "East>>S1" becomes "East/S1".
    const std::pair<std::weak_ptr<UILabel>, std::string> lines[] = {
        { roleNameTitleLabel, model["roleNameTitle"].stringValue() },
        { roleNameLabel, model["roleName"].stringValue() },
        { orderNoLabel, model["orderNo"].stringValue() },
        { areaServiceLabel, Text::replacingOccurrences(model["serverAndArea"].stringValue(), ">>", "/") },
        { titleLabel, model["title"].stringValue() },
        { priceLabel, moneyText(model["totalPrice"]) + "元" },
        { numberLabel, model["orderNumber"].stringValue() + "件" },
    };
    for (const auto& [weakLabel, text] : lines)
        if (auto label = weakLabel.lock())
            label->setText(text);
}

#include "app/Class/Me/Order/OrderList/OrderRow.h"

#include "app/Expand/MMColors.h"
#include "app/Expand/MoneyText.h"

namespace {

const UIColor& guaranteeGreen()
{
    static const UIColor colour = UIColor::fromRGB255(6, 202, 52);
    return colour;
}

std::string yuan(const JSON& amount)
{
    return "¥" + moneyText(amount);
}

} // namespace

std::string shownOrderNumber(const JSON& row)
{
    if (row["orderNo"].isString())
        return row["orderNo"].stringValue();
    return row["sequence"].stringValue();
}

std::string buyerRowAmountText(const JSON& row)
{
    const JSON total = row["totalPrice"];
    return yuan(total.isNumber() ? total : row["price"]);
}

std::string sellerRowAmountText(const JSON& row)
{
    return yuan(row["totalPrice"]);
}

std::optional<TradeTag> tradeTag(const JSON& row, bool tagsGameAccounts)
{
    const std::string trade = row["businessTypeName"].stringValue();
    if (trade == kConsignmentTrade)
        return TradeTag { "寄", kThemeBlueColor() };
    if (trade == kGuaranteeTrade)
        return TradeTag { "保", guaranteeGreen() };
    if (tagsGameAccounts && row["commodityType"].stringValue() == "-6")
        return TradeTag { "账", guaranteeGreen() };
    return std::nullopt;
}

bool isSameOrder(const JSON& row, const JSON& other)
{
    const std::string number = row["orderNo"].stringValue();
    if (!number.empty())
        return number == other["orderNo"].stringValue();
    const std::string sequence = row["sequence"].stringValue();
    return !sequence.empty() && other["orderNo"].stringValue().empty() && sequence == other["sequence"].stringValue();
}

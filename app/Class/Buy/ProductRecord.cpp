#include "app/Class/Buy/ProductRecord.h"

bool hasProductRecord(const JSON& record)
{
    return !record.isNull();
}

ProductAvailability productAvailability(const JSON& record)
{
    if (record["canBuy"].boolValue())
        return { ProductAvailability::Kind::buyable, "" };
    const std::string successor = record["NewCommodityNo"].stringValue();
    if (!successor.empty())
        return { ProductAvailability::Kind::replaced, successor };
    return { ProductAvailability::Kind::notBuyable, record["statusInfo"].stringValue() };
}

bool ProductSuccessorChain::follow(const std::string& current, const std::string& successor)
{
    seen_.insert(current);
    if (seen_.size() > limit || !seen_.insert(successor).second)
        return false;
    return true;
}

#include "service/SellerListings.h"

#include <algorithm>
#include <set>

#include "platform/foundation/Decimal.h"
#include "service/SampleTime.h"

namespace {

constexpr const char* timePattern = "yyyy-MM-dd HH:mm:ss";

bool knownStatus(const std::string& status)
{
    static const std::set<std::string> statuses { SellerListings::onSale, SellerListings::offSale,
        SellerListings::soldOut, SellerListings::refused };
    return statuses.contains(status);
}

} // namespace

SellerListings SellerListings::fromJSON(const JSON& rows, const Date& now)
{
    SellerListings store;
    for (JSON row : rows.arrayValue()) {
        const auto added = sampleMoment(now, static_cast<int>(row["daysAgo"].intValue()), row["time"].stringValue());
        if (row["commodityNo"].stringValue().empty() || row["userId"].stringValue().empty() || !added
            || !knownStatus(row["status"].stringValue()) || !Decimal::parse(row["price"].stringValue()))
            continue;
        row.remove("daysAgo");
        row.remove("time");
        row.set("addTime", added->format(timePattern));
        store.listings_.push_back(std::move(row));
    }
    return store;
}

std::string SellerListings::add(JSON listing)
{
    const std::string number = "CS" + std::to_string(nextNumber_++);
    listing.set("commodityNo", number);
    listing.set("status", onSale);
    listing.set("addTime", Date::now().format(timePattern));
    listings_.push_back(std::move(listing));
    return number;
}

std::optional<JSON> SellerListings::listing(std::string_view commodityNo) const
{
    for (const JSON& listing : listings_)
        if (listing["commodityNo"].stringValue() == commodityNo)
            return listing;
    return std::nullopt;
}

bool SellerListings::update(std::string_view commodityNo, JSON listing)
{
    for (JSON& kept : listings_) {
        if (kept["commodityNo"].stringValue() == commodityNo) {
            listing.set("commodityNo", std::string(commodityNo));
            kept = std::move(listing);
            return true;
        }
    }
    return false;
}

bool SellerListings::remove(std::string_view commodityNo)
{
    const auto found = std::find_if(listings_.begin(), listings_.end(),
        [&](const JSON& listing) { return listing["commodityNo"].stringValue() == commodityNo; });
    if (found == listings_.end())
        return false;
    listings_.erase(found);
    return true;
}

std::vector<JSON> SellerListings::ofSeller(std::string_view userId) const
{
    std::vector<JSON> listings;
    // Later additions first, so listings of the same moment read newest first too.
    for (auto listing = listings_.rbegin(); listing != listings_.rend(); ++listing)
        if ((*listing)["userId"].stringValue() == userId)
            listings.push_back(*listing);
    std::stable_sort(listings.begin(), listings.end(), [](const JSON& left, const JSON& right) {
        return left["addTime"].stringValue() > right["addTime"].stringValue();
    });
    return listings;
}

std::string SellerListings::statusName(const std::string& status)
{
    if (status == onSale)
        return "出售中";
    if (status == offSale)
        return "已下架";
    if (status == soldOut)
        return "已售完";
    if (status == refused)
        return "审核失败";
    return "";
}

// Controller /api/Commodity, the listing pages' verification: the publish and modify pages ask the
// app to check the seller with a code of type 8, sent to the user's bound phone (checkType 1) or
// WeChat (2) for the listing the page changes (none for a new listing), as the other codes are.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"

namespace {

constexpr int listingCodeType = 8;

ServiceReply checkListingCode(const ApiRequest& request, ServiceContext& context)
{
    const std::string checkType = request.parameter("checkType");
    if (checkType != "1" && checkType != "2")
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: checkType");
    const std::string& userId = *request.userId;
    const std::string commodityNo = request.parameter("commodityNo");
    if (!commodityNo.empty()) {
        const auto listing = context.sessions.listings().listing(commodityNo);
        if (!listing || (*listing)["userId"].stringValue() != userId)
            return ServiceReply::failure(ServiceStatus::notFound, "商品不存在");
    }
    const VerificationCodes::Purpose purpose { userId, listingCodeType, checkType == "1" ? 1 : 2, commodityNo };
    if (!context.sessions.codes().redeem(purpose, request.parameter("code")))
        return ServiceReply::failure(ServiceStatus::wrongCode, "验证码错误或已失效");
    return ServiceReply::success(JSON::null(), "验证成功");
}

} // namespace

void addListingCodeHandlers(HandlerTable& table)
{
    table.add("/api/Commodity/checkCodeForModifyCommodity", HandlerTable::Access::user, checkListingCode);
}

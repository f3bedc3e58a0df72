// Controller /api/UserCenter, certifications: the seller guarantee's status and application, the
// identity certification's state, the upload of the ID card's two sides and the credit
// certification (registration and query), and the Alipay page the credit certification goes
// through, which sends the user back to the app's return address.
#include "service/handlers/Handlers.h"

#include "platform/foundation/URL.h"
#include "service/HandlerTable.h"
#include "service/ServiceLog.h"

namespace {

constexpr const char* alipayPagePath = "/zmcert/alipay";

bool isSide(const std::string& side)
{
    return side == Certifications::front || side == Certifications::back;
}

// JPEG data start with the start-of-image marker.
bool isJPEG(const std::string& bytes)
{
    return bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8
        && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

ServiceReply guaranteeStatus(const ApiRequest& request, ServiceContext& context)
{
    return ServiceReply::success(JSON::object({
        { "certified", context.sessions.certifications().isGuaranteed(*request.userId) },
        { "agreeMent", context.pages.render("guarantee-agreement", {}).value_or("") },
    }));
}

ServiceReply applyForGuarantee(const ApiRequest& request, ServiceContext& context)
{
    const std::string& userId = *request.userId;
    auto& certifications = context.sessions.certifications();
    if (certifications.isGuaranteed(userId))
        return ServiceReply::success(JSON::null(), "您已开通卖家诚信保障");
    const PayoutProfile* profile = context.sessions.wallets().profile(userId);
    if (!profile || !profile->card)
        return ServiceReply::failure(ServiceStatus::missingParameter, "请先绑定银行卡");
    if (certifications.state(userId) != Certifications::passed)
        return ServiceReply::failure(ServiceStatus::identityNotCertified, "请先完成实名认证");
    certifications.grantGuarantee(userId);
    ServiceLog::line("用户 " + userId + " 开通了卖家诚信保障");
    return ServiceReply::success(JSON::null(), "申请成功,您已开通卖家诚信保障");
}

ServiceReply certificationState(const ApiRequest& request, ServiceContext& context)
{
    const auto state = context.sessions.certifications().look(*request.userId);
    JSON data = JSON::object({ { "state", state.state } });
    if (state.state == Certifications::refused) {
        data.set("refuseTitle", state.refuseTitle);
        data.set("refuseDetail", state.refuseDetail);
    }
    return ServiceReply::success(std::move(data));
}

// One side of the ID card: the part named by imgType holds the JPEG picture. Kept in memory only,
// in place of the user's earlier picture of that side.
ServiceReply uploadIDPhoto(const ApiRequest& request, ServiceContext& context)
{
    const std::string side = request.parameter("imgType");
    if (!isSide(side))
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: imgType");
    const UploadedFile* file = request.file(side);
    if (!file || !isJPEG(file->bytes))
        return ServiceReply::failure(ServiceStatus::missingParameter, "请上传JPEG格式的图片");
    const auto fileName = context.sessions.certifications().addPhoto(*request.userId, side, file->bytes);
    if (!fileName)
        return ServiceReply::failure(ServiceStatus::requestTooLarge, "图片过大,请压缩后重新上传");
    return ServiceReply::success(JSON::object({ { "fileName", *fileName } }), "上传成功");
}

ServiceReply registerCreditCertification(const ApiRequest& request, ServiceContext& context)
{
    const std::string& userId = *request.userId;
    auto& certifications = context.sessions.certifications();
    const int state = certifications.state(userId);
    if (state == Certifications::checking)
        return ServiceReply::failure(ServiceStatus::missingParameter, "认证审核中,请勿重复提交");
    if (state == Certifications::passed)
        return ServiceReply::failure(ServiceStatus::missingParameter, "您已通过实名认证");
    const std::string front = request.parameter("left");
    const std::string back = request.parameter("right");
    if (!certifications.photo(userId, front, Certifications::front) || !certifications.photo(userId, back, Certifications::back))
        return ServiceReply::failure(ServiceStatus::missingParameter, "请上传本人身份证照片");
    const std::string returnURL = request.parameter("certifyReturnUrl");
    const auto parsed = URL::fromString(returnURL);
    if (!parsed || parsed->scheme().empty())
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: certifyReturnUrl");
    const std::string id = certifications.addTransaction(userId, front, back, returnURL);
    return ServiceReply::success(JSON::object({
        { "transactionId", id },
        { "url", context.baseURL + alipayPagePath + "?tid=" + id },
    }));
}

// What Alipay shows for a credit certification: the user has gone through it and is sent back to
// the app's return address.
ServiceReply alipayCertificationPage(const ApiRequest& request, ServiceContext& context)
{
    auto* transaction = context.sessions.certifications().transaction(request.parameter("tid"));
    if (!transaction) {
        const auto page = context.pages.render("notice", { { "title", "芝麻认证" }, { "message", "认证不存在或已过期" } });
        return ServiceReply::html(page.value_or("认证不存在或已过期"), 404);
    }
    transaction->completed = true;
    return ServiceReply::redirect(transaction->returnURL);
}

ServiceReply queryCreditCertification(const ApiRequest& request, ServiceContext& context)
{
    auto& certifications = context.sessions.certifications();
    const auto* transaction = certifications.transaction(request.parameter("tid"));
    if (!transaction || transaction->userId != *request.userId)
        return ServiceReply::failure(ServiceStatus::notFound, "认证记录不存在");
    if (!transaction->completed)
        return ServiceReply::failure(ServiceStatus::creditCertificationPending, "芝麻认证尚未完成");
    const int state = certifications.state(*request.userId);
    if (state == Certifications::passed)
        return ServiceReply::success(JSON::null(), "您已通过实名认证");
    if (state != Certifications::checking)
        certifications.startReview(*transaction);
    ServiceLog::line("用户 " + *request.userId + " 的实名认证已提交审核");
    return ServiceReply::success(JSON::null(), "认证已提交,请等待审核");
}

} // namespace

void addCertificationHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/UserCenter/getApplyCertifyStatus", Access::user, guaranteeStatus);
    table.add("/api/UserCenter/userApplyCertify", Access::user, applyForGuarantee);
    table.add("/api/UserCenter/getZMCertifyState", Access::user, certificationState);
    table.add("/api/UserCenter/uploadImage", Access::user, uploadIDPhoto);
    table.add("/api/UserCenter/zmcertAdd", Access::user, registerCreditCertification);
    table.add("/api/UserCenter/zmcertQuery", Access::user, queryCreditCertification);
    table.addPage(alipayPagePath, Access::open, alipayCertificationPage);
}

#include "app/Class/Root/ImageUpload.h"

#include <limits>

#include "app/Class/Root/KSMMApp.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Date.h"
#include "platform/net/HTTPClient.h"
#include "platform/net/MultipartFormData.h"
#include "platform/ui/UIImage.h"

namespace {

constexpr double jpegQuality = 0.5;
constexpr const char* uploadFailedMessage = "上传失败";

// The error of an upload that never left: no domain, no code, no user information.
Error notSentError()
{
    return Error("", 0);
}

} // namespace

void uploadImageRequest(const std::string& url, const std::shared_ptr<UIImage>& image, const std::string& name,
    RequestSuccess success, RequestFailure failure, UploadBuffering buffering)
{
    std::optional<std::vector<std::uint8_t>> jpeg;
    if (image)
        jpeg = image->jpegData(jpegQuality);
    if (!jpeg || jpeg->empty()) {
        // The caller shows a HUD that only one of its closures hides, so the failure is reported.
        DispatchQueue::main().async([failure = std::move(failure)] {
            if (failure)
                failure(notSentError(), uploadFailedMessage);
        });
        return;
    }
    MultipartFormData form;
    form.appendFile(std::move(*jpeg), name, Date::now().format("yyMMddHHmmssSSSS"), "image/jpeg");
    appendUploadFormFields(form);
    HTTPClient::shared()->upload(
        url, form,
        [success = std::move(success), failure = std::move(failure)](
            const HTTPResult<JSON>& reply) { handleUploadResponse(reply, failure, success); },
        buffering == UploadBuffering::memoryOnly ? std::numeric_limits<std::size_t>::max() : kUploadMemoryThreshold);
}

void appendUploadFormFields(MultipartFormData& form)
{
    const KSMMApp& session = KSMMApp::shared();
    form.appendText(kClientId(), "appId");
    form.appendText(session.requestSignature(), "signature");
    form.appendText("ios", "platform");
    form.appendText(session.token.value(), "token");
    form.appendText(session.deviceId, "deviceId");
}

void handleUploadResponse(const HTTPResult<JSON>& reply, const RequestFailure& failure, const RequestSuccess& success)
{
    if (!reply.succeeded() && reply.error().kind == HTTPError::Kind::FormEncoding) {
        if (failure)
            failure(notSentError(), uploadFailedMessage);
        return;
    }
    if (!reply.succeeded() || !reply.value().isObject()) {
        if (failure)
            failure(Error(kErrorDomain, kErrorCodeReplyNotObject), "上传异常");
        return;
    }
    handleReplyObject(reply.value(), { false, "上传失败，未知错误" }, failure, success);
}

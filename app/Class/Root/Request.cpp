#include "app/Class/Root/Request.h"

#include "app/Class/Root/KSMMApp.h"
#include "platform/foundation/Settings.h"
#include "platform/net/HTTPClient.h"

namespace {

constexpr const char* successMessage = "请求成功";
constexpr const char* platformName = "ios";

std::string formText(const JSON& value)
{
    switch (value.type()) {
    case JSON::Type::Boolean:
        return value.boolValue() ? "1" : "0";
    case JSON::Type::Array:
    case JSON::Type::Object:
        return value.dump();
    default:
        return value.stringValue();
    }
}

void setParameter(FormParameters& set, const std::string& name, std::string value)
{
    for (auto& [existingName, existingValue] : set) {
        if (existingName == name) {
            existingValue = std::move(value);
            return;
        }
    }
    set.emplace_back(name, std::move(value));
}

void fail(const RequestFailure& failure, const Error& error, const std::string& message)
{
    if (failure)
        failure(error, message);
}

void handleRequestReply(const HTTPResult<JSON>& reply, const EnvelopeTexts& texts, const RequestFailure& failure,
    const RequestSuccess& success)
{
    if (!reply.succeeded()) {
        fail(failure, Error(kErrorDomain, kErrorCodeTransport), "请求失败，稍后再试");
        return;
    }
    if (!reply.value().isObject()) {
        fail(failure, Error(kErrorDomain, kErrorCodeReplyNotObject), "请求异常，稍后再试");
        return;
    }
    handleReplyObject(reply.value(), texts, failure, success);
}

} // namespace

const std::string& kClientId()
{
    return Settings::shared().clientId();
}

const std::string& kRequestSigningKey()
{
    return Settings::shared().requestSigningKey();
}

void postRequest(const std::string& url, const RequestParameters& parameters, RequestSuccess success,
    RequestFailure failure, const std::string& token, const std::string& signature)
{
    sendRequest(url, parameters, std::move(success), std::move(failure), token, signature, RequestMethod::post,
        handlePostResponse);
}

void getRequest(const std::string& url, const RequestParameters& parameters, RequestSuccess success,
    RequestFailure failure, const std::string& token, const std::string& signature)
{
    sendRequest(url, parameters, std::move(success), std::move(failure), token, signature, RequestMethod::get,
        handleGetResponse);
}

FormParameters requestParameterSet(const RequestParameters& parameters, const std::string& token,
    const std::string& signature)
{
    FormParameters set {
        { "appId", kClientId() },
        { "signature", signature },
        { "platform", platformName },
        { "token", token },
        { "deviceId", KSMMApp::shared().deviceId },
    };
    for (const auto& [name, value] : parameters) {
        if (value.exists())
            setParameter(set, name, formText(value));
    }
    return set;
}

void sendRequest(const std::string& url, const RequestParameters& parameters, RequestSuccess success,
    RequestFailure failure, const std::string& token, const std::string& signature, RequestMethod method,
    ReplyHandler handler)
{
    auto completion = [handler = std::move(handler), success = std::move(success),
                          failure = std::move(failure)](const HTTPResult<JSON>& reply) {
        handler(reply, failure, success);
    };
    const FormParameters form = requestParameterSet(parameters, token, signature);
    if (method == RequestMethod::get)
        HTTPClient::shared()->get(url, form, std::move(completion));
    else
        HTTPClient::shared()->post(url, form, std::move(completion));
}

void handlePostResponse(const HTTPResult<JSON>& reply, const RequestFailure& failure, const RequestSuccess& success)
{
    handleRequestReply(reply, { true, "请求失败，未知错误" }, failure, success);
}

void handleGetResponse(const HTTPResult<JSON>& reply, const RequestFailure& failure, const RequestSuccess& success)
{
    handleRequestReply(reply, { false, "请求失败，未知错误" }, failure, success);
}

void handleReplyObject(const JSON& reply, const EnvelopeTexts& texts, const RequestFailure& failure,
    const RequestSuccess& success)
{
    const JSON status = reply["status"];
    // Compared untruncated: a status of 0.8 or -0.9 is no success.
    if (status.isNumber() && status.doubleValue() == 0) {
        const JSON data = reply["data"];
        const JSON message = reply["msg"];
        const std::string text
            = texts.successMessageFromReply && message.exists() ? message.stringValue() : successMessage;
        if (success)
            success(data.exists() ? data : JSON::emptyText(), text);
        return;
    }
    const std::optional<std::string> message = reply["msg"].optionalString();
    fail(failure, Error(kErrorDomain, kErrorCodeStatus, reply), message.value_or(texts.unknownFailureMessage));
}

bool carriesServerReply(const Error& error)
{
    return error.domain() == kErrorDomain && error.code() == kErrorCodeStatus;
}

std::optional<std::int64_t> serverStatus(const Error& error)
{
    if (!carriesServerReply(error))
        return std::nullopt;
    return error.userInfo()["status"].optionalInt();
}

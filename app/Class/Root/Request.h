#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/Error.h"
#include "platform/foundation/JSON.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPResult.h"

// The app's one way to the API service. Every request carries five common parameters that name
// the client, the session and the device, is sent form-encoded, and ends in exactly one call of
// its success or its failure closure, later, on the main queue, whatever the reply looks like.
// The service's reply envelope is {"status": 0 for success, "msg": text, "data": payload}.
//
// The layer keeps nothing: no queue, no cache, no retry, no cancellation. Callers pass the token
// and signature of the session (KSMMApp) or the guest's, and show and hide their own HUD.

// The domain of every error this layer reports.
inline constexpr const char* kErrorDomain = "ksmm_app";
// The reply is an object whose status is missing, not a number, or not 0; the user information
// is the whole reply, so callers can read the service's "status" and "data".
inline constexpr int kErrorCodeStatus = 12190;
// No usable reply: no connection, time-out, invalid URL, or a body that is not JSON.
inline constexpr int kErrorCodeTransport = 12191;
// The body is JSON but not an object (an array, a bare text or number, null).
inline constexpr int kErrorCodeReplyNotObject = 12193;

// Whether a failure carries the service's reply object (a refusal with a "status"), rather than no
// usable reply at all (no connection, a body that is no JSON object).
bool carriesServerReply(const Error& error);
// The integer "status" of the service's reply that a failure carries; none when it carries no
// reply object or its status is not a number.
std::optional<std::int64_t> serverStatus(const Error& error);

// The client id the service knows this app by, and the key that signs its requests (never sent);
// both come from Settings.
const std::string& kClientId();
const std::string& kRequestSigningKey();

// A caller's keys and values, in the order they go on the wire. Texts, integers and Booleans are
// sent in their text form (true as "1", false as "0").
using RequestParameters = std::vector<std::pair<std::string, JSON>>;
using RequestSuccess = std::function<void(const JSON& data, const std::string& message)>;
using RequestFailure = std::function<void(const Error& error, const std::string& message)>;
using ReplyHandler = std::function<void(const HTTPResult<JSON>& reply, const RequestFailure& failure,
    const RequestSuccess& success)>;

enum class RequestMethod { get, post };

// Sends a POST whose success message is the reply's "msg" ("请求成功" when it has none).
void postRequest(const std::string& url, const RequestParameters& parameters, RequestSuccess success,
    RequestFailure failure, const std::string& token, const std::string& signature);
// Sends a GET (the parameters go in the query) whose success message is always "请求成功".
void getRequest(const std::string& url, const RequestParameters& parameters, RequestSuccess success,
    RequestFailure failure, const std::string& token, const std::string& signature);

// The core of both: builds the parameter set, sends it to `url` as given (a caller may have put a
// query on it) and hands the decoded reply to `handler` on the main queue.
void sendRequest(const std::string& url, const RequestParameters& parameters, RequestSuccess success,
    RequestFailure failure, const std::string& token, const std::string& signature, RequestMethod method,
    ReplyHandler handler);

// The parameter set of a request: appId, signature, platform, token and deviceId in this order,
// then the caller's keys, each replacing a common key of its name in place or else appended.
FormParameters requestParameterSet(const RequestParameters& parameters, const std::string& token,
    const std::string& signature);

void handlePostResponse(const HTTPResult<JSON>& reply, const RequestFailure& failure, const RequestSuccess& success);
void handleGetResponse(const HTTPResult<JSON>& reply, const RequestFailure& failure, const RequestSuccess& success);

// How a reply object that did arrive is judged, shared with the image upload.
struct EnvelopeTexts {
    // Pass the reply's "msg" on success ("请求成功" when it has none) instead of always "请求成功".
    bool successMessageFromReply = false;
    // The failure message when the reply's "msg" is not a text.
    std::string unknownFailureMessage;
};
void handleReplyObject(const JSON& reply, const EnvelopeTexts& texts, const RequestFailure& failure,
    const RequestSuccess& success);

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/JSON.h"

// Status values of failure envelopes. The app shows the message; only the login screen acts on a
// status of its own (accountLocked).
namespace ServiceStatus {
constexpr int ok = 0;
constexpr int malformedRequest = 400;
constexpr int unknownPath = 404;
constexpr int methodNotAllowed = 405;
constexpr int requestTooLarge = 413;
constexpr int badSignature = 1001;
constexpr int loginRequired = 1002;
constexpr int wrongPassword = 2001;
constexpr int unreadablePassword = 2002;
constexpr int accountLocked = -200020;
constexpr int notFound = 3001;
constexpr int missingParameter = 3002;
// Paying orders: the order is paid already or not yet; a code that is not the one sent; a fund
// used before its verification; a check that passed while the order is still not paid in full.
constexpr int orderPaid = 3003;
constexpr int orderUnpaid = 3004;
constexpr int wrongCode = 3005;
constexpr int notVerified = 3006;
constexpr int checkPassedOrderUnpaid = -500005;
// The order is not in the state the action belongs to (no receipt to confirm, praised already).
constexpr int orderStateChanged = 3007;
// A check-out of goods the cart does not hold (any more) or that can no longer be bought.
constexpr int cartChanged = 3008;
// The seller guarantee needs the identity certification; a credit certification queried before
// the user went through its Alipay page.
constexpr int identityNotCertified = -800002;
constexpr int creditCertificationPending = -800003;
} // namespace ServiceStatus

// What the service answers: an envelope {status, msg, data} for the API, or a page or a picture.
class ServiceReply {
public:
    static ServiceReply success(JSON data, std::string message = "请求成功");
    // A failure envelope; the HTTP status says the same for tools such as curl (the app reads
    // only the envelope).
    static ServiceReply failure(int status, std::string message, unsigned httpStatus = 200);
    // A failure envelope that also carries data (a refusal that says what the state is).
    static ServiceReply failure(int status, std::string message, JSON data);
    static ServiceReply html(std::string page, unsigned httpStatus = 200);
    // A plain JSON body without the envelope (the WeChat host's replies).
    static ServiceReply json(const JSON& body);
    static ServiceReply png(std::string bytes);
    // Sends the client on to `location` (302), as a web page hands the user on to another address.
    static ServiceReply redirect(std::string location);

    unsigned httpStatus = 200;
    std::string contentType;
    std::string body;
    // Further response headers, in order.
    std::vector<std::pair<std::string, std::string>> headers;
};

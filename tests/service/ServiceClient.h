#pragma once

#include <string>
#include <utility>
#include <vector>

#include <libsoup/soup.h>

#include "platform/foundation/JSON.h"

// A blocking HTTP client for the service tests: sends what the app sends (form fields, signed the
// app's way) or any raw request, and hands back the HTTP status and the body.
class ServiceClient {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Response {
        unsigned httpStatus = 0; // 0 when no reply came
        std::string contentType;
        std::string body;
        // Where a redirect sends the client (redirects are not followed).
        std::string location;
        // The body read as JSON (missing when it is not JSON).
        JSON json() const;
    };

    ServiceClient(std::string baseURL, std::string clientId, std::string signingKey);
    ~ServiceClient();
    ServiceClient(const ServiceClient&) = delete;
    ServiceClient& operator=(const ServiceClient&) = delete;

    // The five common fields of the app's requests, signed over `token`, followed by `fields`.
    Fields signedFields(const std::string& token, const Fields& fields = {}) const;
    // A form POST of signed fields, as the app's request layer sends it; the reply read as JSON.
    JSON post(const std::string& path, const std::string& token = "", const Fields& fields = {});
    // A GET with the signed fields in the query.
    Response get(const std::string& path, const std::string& token = "", const Fields& fields = {});
    Response send(const std::string& method, const std::string& pathAndQuery, const std::string& body = "",
        const std::string& contentType = "application/x-www-form-urlencoded", const Fields& headers = {});
    // A multipart form POST: the file parts first (as the app's uploads send them), then `textParts`.
    struct FilePart {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string bytes;
    };
    Response sendMultipart(const std::string& pathAndQuery, const Fields& textParts, const std::vector<FilePart>& files = {});

    static std::string formEncoded(const Fields& fields);
    // The fields with `changes` written over them; a changed key that is not there is added.
    static Fields withChanges(Fields fields, const Fields& changes);

private:
    Response exchange(SoupMessage* message, const std::string& body, const std::string& contentType, const Fields& headers);

    std::string baseURL_;
    std::string clientId_;
    std::string signingKey_;
    SoupSession* session_;
};

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _SoupServerMessage SoupServerMessage;

// One part of a multipart form as the stub server received it.
struct RecordedPart {
    std::string name;
    std::optional<std::string> fileName; // absent for a text part
    std::string contentType;             // "" when the part has none
    std::string bytes;
};

// Everything the stub server saw of one request. Query items and form fields are decoded
// ('+' and %XX), in wire order, repeats kept; the raw forms stay too, for tests of the encoding.
struct RecordedRequest {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::string method;
    std::string path;
    std::string rawQuery;
    Pairs query;
    Pairs headers;
    std::string body;
    Pairs form;                     // set for application/x-www-form-urlencoded bodies
    std::vector<RecordedPart> parts; // set for multipart/form-data bodies

    static RecordedRequest from(SoupServerMessage* message);
    static Pairs decodeForm(std::string_view encoded);

    // The first value of a name; nullopt when absent.
    std::optional<std::string> queryValue(std::string_view name) const;
    std::optional<std::string> formValue(std::string_view name) const;
    std::optional<std::string> header(std::string_view name) const; // name compared ignoring case
};

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// A file sent as a part of a multipart form: its file name, its type and its bytes.
struct UploadedFile {
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

// One request to the service as its handlers see it: the parameters of the query and of a form
// body together (a body field replaces a query field of the same name, as the app sends both with
// the same values; a multipart form's text parts count as body fields), the files of a multipart
// form by part name, and the logged-in user when the request carries a token the service issued.
class ApiRequest {
public:
    std::string method;
    std::string path;
    std::map<std::string, std::string, std::less<>> parameters;
    std::map<std::string, UploadedFile, std::less<>> files;
    std::optional<std::string> userId;
    // The cookies the request carries (the chat host knows its user by the "tokenapp" cookie).
    std::map<std::string, std::string, std::less<>> cookies;

    // The parameter's value; "" when it was not sent.
    std::string parameter(std::string_view name) const;
    bool hasParameter(std::string_view name) const;
    // The parameter as a whole decimal integer; none when absent or anything else.
    std::optional<int> integerParameter(std::string_view name) const;
    std::string token() const { return parameter("token"); }
    // The cookie's value; "" when it was not sent.
    std::string cookie(std::string_view name) const;
    // Reads a Cookie header ("a=1; b=2") into `cookies`; the first of two of a name counts.
    void addCookies(std::string_view header);
    // The file sent in the part of that name; none when there is no such part.
    const UploadedFile* file(std::string_view name) const;
};

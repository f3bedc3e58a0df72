#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A multipart/form-data form, built part by part in the order the parts go on the wire.
//
// Each part's headers are rendered when it is appended; quotes and line breaks in names, file
// names and content types are escaped as %22, %0D and %0A (what browsers do), so a value can never
// end a header early or add one. The boundary is random per form.
class MultipartFormData {
public:
    MultipartFormData();

    // A file part: Content-Disposition with name and filename, then Content-Type.
    void appendFile(std::vector<std::uint8_t> bytes, std::string_view name, std::string_view fileName,
        std::string_view contentType);
    // A text part: Content-Disposition with the name only, no Content-Type.
    void appendText(std::string_view text, std::string_view name);

    const std::string& boundary() const { return boundary_; }
    // "multipart/form-data; boundary=...", the value of the request's Content-Type.
    std::string contentType() const;
    std::size_t partCount() const { return parts_.size(); }
    // The exact size of the encoded form in bytes.
    std::size_t encodedLength() const;
    // Hands the encoded form to `write` piece by piece; stops and returns false when a write fails.
    bool writeEncoded(const std::function<bool(const void* data, std::size_t size)>& write) const;

private:
    struct Part {
        std::string headers;
        std::vector<std::uint8_t> body;
    };
    std::string closingDelimiter() const;

    std::string boundary_;
    std::vector<Part> parts_;
};

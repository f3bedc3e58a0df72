#pragma once

#include <cstddef>
#include <variant>

#include <libsoup/soup.h>

#include "service/ApiRequest.h"
#include "service/ServiceReply.h"

// Turns what arrives over HTTP into an ApiRequest, or into the failure reply that bad input gets:
// a method other than GET and POST, a body over the limit, a form that does not decode, or a
// parameter too long to be meant. Multipart forms (picture uploads) may be larger than other bodies.
class RequestReader {
public:
    static constexpr std::size_t largestBody = 1024 * 1024;
    static constexpr std::size_t largestUpload = 10 * 1024 * 1024;
    static constexpr std::size_t largestParameter = 64 * 1024;

    static std::variant<ApiRequest, ServiceReply> read(SoupServerMessage* message);

    // Run once the headers are in: refuses a body announced larger than the limit before it is
    // read, and stops keeping one that grows past it while it arrives.
    static void watchBodySize(SoupServerMessage* message);

    static void send(SoupServerMessage* message, const ServiceReply& reply);
    static ServiceReply tooLarge();
};

#pragma once

#include <string_view>

#include "platform/foundation/JSON.h"

// The service's reply envelopes in their canonical form; a test changes only what its case needs.
class CanonicalReplies {
public:
    // {"status":0,"msg":"请求成功","data":data}; without data when data is missing.
    static JSON okEnvelope(const JSON& data = JSON::missing());
    // {"status":status,"msg":message}.
    static JSON failureEnvelope(int status, std::string_view message);
};

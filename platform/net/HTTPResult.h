#pragma once

#include <utility>
#include <variant>

#include "platform/net/HTTPError.h"

// The outcome of one request: a value (decoded body) or an error, plus the HTTP status of the
// reply when one arrived (0 otherwise). The status never decides success: a 500 whose body decodes
// is a success, as the service puts its verdict in the body.
template <typename Value>
class HTTPResult {
public:
    static HTTPResult success(Value value, int statusCode)
    {
        return HTTPResult(std::variant<Value, HTTPError>(std::in_place_index<0>, std::move(value)), statusCode);
    }
    static HTTPResult failure(HTTPError error, int statusCode = 0)
    {
        return HTTPResult(std::variant<Value, HTTPError>(std::in_place_index<1>, std::move(error)), statusCode);
    }

    bool succeeded() const { return outcome_.index() == 0; }
    // Only meaningful when succeeded().
    const Value& value() const { return std::get<0>(outcome_); }
    // Only meaningful when !succeeded().
    const HTTPError& error() const { return std::get<1>(outcome_); }
    int statusCode() const { return statusCode_; }

private:
    HTTPResult(std::variant<Value, HTTPError> outcome, int statusCode)
        : outcome_(std::move(outcome))
        , statusCode_(statusCode)
    {
    }

    std::variant<Value, HTTPError> outcome_;
    int statusCode_ = 0;
};

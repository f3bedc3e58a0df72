#include "platform/foundation/Error.h"

Error::Error(std::string domain, int code, JSON userInfo)
    : domain_(std::move(domain))
    , code_(code)
    , userInfo_(std::move(userInfo))
{
}

std::string Error::localizedDescription() const
{
    auto description = userInfo_[localizedDescriptionKey];
    if (description.isString() && !description.stringValue().empty())
        return description.stringValue();
    return domain_ + " error " + std::to_string(code_);
}

bool Error::operator==(const Error& other) const
{
    return domain_ == other.domain_ && code_ == other.code_ && userInfo_ == other.userInfo_;
}

#include "platform/foundation/CharacterSet.h"

namespace {

constexpr std::string_view asciiAlphanumerics = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view unreservedMarks = "-._~";
constexpr std::string_view subDelimiters = "!$&'()*+,;=";

CharacterSet unreservedAnd(std::string_view more)
{
    return CharacterSet(asciiAlphanumerics).adding(unreservedMarks).adding(more);
}

} // namespace

CharacterSet::CharacterSet(std::string_view characters)
{
    for (char c : characters) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < members_.size())
            members_.set(byte);
    }
}

const CharacterSet& CharacterSet::urlQueryAllowed()
{
    static const CharacterSet set = unreservedAnd(subDelimiters).adding(":@/?");
    return set;
}

const CharacterSet& CharacterSet::urlFragmentAllowed()
{
    return urlQueryAllowed();
}

const CharacterSet& CharacterSet::urlPathAllowed()
{
    static const CharacterSet set = unreservedAnd(subDelimiters).adding(":@/");
    return set;
}

const CharacterSet& CharacterSet::urlHostAllowed()
{
    static const CharacterSet set = unreservedAnd(subDelimiters).adding(":[]");
    return set;
}

const CharacterSet& CharacterSet::urlUserAllowed()
{
    static const CharacterSet set = unreservedAnd(subDelimiters);
    return set;
}

const CharacterSet& CharacterSet::urlPasswordAllowed()
{
    return urlUserAllowed();
}

const CharacterSet& CharacterSet::urlQueryValueAllowed()
{
    static const CharacterSet set = unreservedAnd("/?");
    return set;
}

const CharacterSet& CharacterSet::urlLegal()
{
    static const CharacterSet set = unreservedAnd("!*'();:@&=+$,/?#");
    return set;
}

const CharacterSet& CharacterSet::alphanumerics()
{
    static const CharacterSet set(asciiAlphanumerics);
    return set;
}

bool CharacterSet::contains(char character) const
{
    auto byte = static_cast<unsigned char>(character);
    return byte < members_.size() && members_.test(byte);
}

CharacterSet CharacterSet::adding(std::string_view characters) const
{
    CharacterSet result = *this;
    result.members_ |= CharacterSet(characters).members_;
    return result;
}

CharacterSet CharacterSet::removing(std::string_view characters) const
{
    CharacterSet result = *this;
    result.members_ &= ~CharacterSet(characters).members_;
    return result;
}

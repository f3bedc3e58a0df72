#pragma once

#include <bitset>
#include <string_view>

// A set of ASCII characters that percent-encoding leaves as they are. Bytes outside ASCII are never
// members: percent-encoding always escapes them (every UTF-8 byte of a non-ASCII character).
class CharacterSet {
public:
    CharacterSet() = default;
    explicit CharacterSet(std::string_view characters);

    // The platform's usual sets for the parts of a URL.
    static const CharacterSet& urlQueryAllowed();    // A-Z a-z 0-9 -._~ !$&'()*+,;= :@ /?
    static const CharacterSet& urlFragmentAllowed(); // the same as urlQueryAllowed
    static const CharacterSet& urlPathAllowed();     // A-Z a-z 0-9 -._~ !$&'()*+,;= :@ /
    static const CharacterSet& urlHostAllowed();     // A-Z a-z 0-9 -._~ !$&'()*+,;= : []
    static const CharacterSet& urlUserAllowed();     // A-Z a-z 0-9 -._~ !$&'()*+,;=
    static const CharacterSet& urlPasswordAllowed(); // the same as urlUserAllowed
    // For one name or value of a query or a form body: A-Z a-z 0-9 -._~ /? (so "&", "=", "+", "#"
    // and the other delimiters in a value can never change what the query means).
    static const CharacterSet& urlQueryValueAllowed();
    // Characters that may stand in a URL unescaped; what escaping a caller's extra set starts from:
    // A-Z a-z 0-9 -._~ !*'();:@&=+$,/?#
    static const CharacterSet& urlLegal();
    static const CharacterSet& alphanumerics(); // ASCII letters and digits

    bool contains(char character) const;
    CharacterSet adding(std::string_view characters) const;
    CharacterSet removing(std::string_view characters) const;

private:
    std::bitset<128> members_;
};

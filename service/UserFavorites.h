#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The users' favourite goods in the demo, per user in the order they were added, no number twice.
// They live for the run only.
class UserFavorites {
public:
    // Adds the number (nothing changes when it is there already).
    void add(std::string_view userId, std::string_view commodityNo);
    // Removes the number; false when it was not a favourite.
    bool remove(std::string_view userId, std::string_view commodityNo);
    // Removes every favourite of the user.
    void removeAll(std::string_view userId);
    bool contains(std::string_view userId, std::string_view commodityNo) const;
    std::vector<std::string> list(std::string_view userId) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> favorites_;
};

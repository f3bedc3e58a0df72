#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The phone numbers and game accounts each user recharged in this run, newest first, kept for
// the recharge pages' history lists (the sample data adds the earlier ones).
class RechargeHistory {
public:
    enum class Kind { phone, cardAccount };

    // Puts the number or account first (once).
    void remember(std::string_view userId, Kind kind, const std::string& value);
    std::vector<std::string> list(std::string_view userId, Kind kind) const;

private:
    std::map<std::pair<std::string, Kind>, std::vector<std::string>> entries_;
};

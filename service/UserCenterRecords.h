#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/JSON.h"

// What a run changes of the users' Me-tab records over the sample data: the messages they have
// read since the start, the trade choices they have changed and the feedback they have sent. The
// messages and the choices themselves are the sample data's (usercenter.json); this keeps only
// the changes, for the run.
class UserCenterRecords {
public:
    bool wasRead(std::string_view userId, int messageId) const;
    void markRead(std::string_view userId, int messageId);

    // The value the user chose in this run for a choice, if any.
    std::optional<int> changedChoice(std::string_view userId, int type) const;
    void changeChoice(std::string_view userId, int type, int value);

    // Feedback as it was received: "userId", "content", "degree", "qq", "phone".
    void addFeedback(JSON feedback) { feedback_.push_back(std::move(feedback)); }
    const std::vector<JSON>& feedback() const { return feedback_; }

    // The days ("yyyy-MM-dd") the user checked in on the check-in page; false when the user had
    // checked in on that day already.
    bool checkIn(std::string_view userId, const std::string& day);
    std::size_t checkInDays(std::string_view userId) const;
    bool checkedIn(std::string_view userId, std::string_view day) const;

private:
    std::map<std::string, std::set<int>, std::less<>> read_;
    std::map<std::string, std::map<int, int>, std::less<>> choices_;
    std::vector<JSON> feedback_;
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> checkIns_;
};

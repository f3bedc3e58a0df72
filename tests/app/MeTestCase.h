#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/JSON.h"
#include "tests/app/GoodsBrowsingTestCase.h"

class MMMeTableView;
class MMMeUserInfoTableViewCell;
class MMMeViewController;
class UIButton;
class UIScrollView;
class UITableViewCell;

// The launched app with the Me tab's requests routed to small canonical replies: counters, the
// unread flag, advertisements and the user's details. Helpers open the Me tab and read its rows.
class MeTestCase : public GoodsBrowsingTestCase {
protected:
    static constexpr const char* orderCountPath = "/api/UserCenter/OrderCount";
    static constexpr const char* latestMessagePath = "/api/NewMessage/GetLastestMsg";
    static constexpr const char* advertsPath = "/api/Common/GetPersonalCenterADList";
    static constexpr const char* userInfoPath = "/api/UserCenter/getUserInfo";
    static constexpr const char* addFavoritePath = "/api/AppMyFavorite/AddMyFavorite";

    void SetUp() override;

    static JSON counters(int buyDfh, int buyDqr, int sellDfh, int sellYfh);
    static JSON userInformation();
    static JSON advertisement(const std::string& address, int nativePage);

    // Launches the app and selects the Me tab; pumped.
    std::shared_ptr<MMMeViewController> openMeTab();
    std::shared_ptr<MMMeViewController> meScreen() const;
    std::shared_ptr<MMMeTableView> meTable() const;
    std::shared_ptr<MMMeUserInfoTableViewCell> userRow() const;
    std::shared_ptr<UITableViewCell> visibleRow(int section, int row = 0) const;
    // Waits until `path` has had `count` requests in all, then moves the clock by `delay`, so a
    // reply held back that long goes out.
    bool replyAfterRequest(const std::string& path, std::size_t count, double delay);
    // Pulls the list past its last row as a user reaching the end does, and lets the reply of
    // the load-more request to `path` (held back `delay`) come.
    bool loadMoreAndReply(UIScrollView& list, const std::string& path, double delay);

    // Whether the red dot over the Me tab shows (it is made on first use).
    bool tabBadgeShown() const;
    // The paths requested since the last clearRequests(), in order.
    std::vector<std::string> requestedPaths() const;

    // Confirm windows wait in a nested run: each one that comes up takes the next queued answer
    // (true taps its done button, false its cancel button) and records its message and buttons
    // as "message|done|cancel" in confirmWindows.
    void answerNextConfirm(bool done) { confirmAnswers.push_back(done); }
    std::deque<bool> confirmAnswers;
    std::vector<std::string> confirmWindows;

private:
    bool answerConfirmWindow();
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The users' identity certifications and seller guarantees, for the run. ID pictures are kept in
// memory only (never written anywhere, never logged): one per user and side (a new upload replaces
// the earlier one, unless a review holds it), at most `largestTotalPerUser` bytes per user, and
// those of a review are dropped when the review ends.
//
// A certification goes: not started (0) → the two sides of the ID card uploaded → a credit
// certification registered (a transaction) → completed on the Alipay page → queried: checking (1)
// → at the next look the review ends: passed (3), or refused (4) when both sides are the same
// picture or a side's picture is gone (uploaded again since the registration). A refused user may
// register again.
class Certifications {
public:
    static constexpr int notStarted = 0;
    static constexpr int checking = 1;
    static constexpr int passed = 3;
    static constexpr int refused = 4;

    // The two sides of the ID card as the upload names them.
    static constexpr const char* front = "left";
    static constexpr const char* back = "right";

    struct Photo {
        std::string userId;
        std::string side;
        std::string jpeg;
    };

    struct Transaction {
        std::string userId;
        std::string frontFile;
        std::string backFile;
        std::string returnURL;
        // The user went through the Alipay page.
        bool completed = false;
    };

    struct State {
        int state = notStarted;
        std::string refuseTitle;
        std::string refuseDetail;
    };

    // What the pictures a user holds may weigh together: both sides at the largest upload.
    static constexpr std::size_t largestTotalPerUser = 20 * 1024 * 1024;

    // Keeps an uploaded side in place of the user's earlier one and returns its file name; none,
    // and nothing changed but the earlier one gone, when the user's pictures would weigh more than
    // allowed.
    std::optional<std::string> addPhoto(std::string_view userId, std::string_view side, std::string jpeg);
    // How many bytes of pictures the user holds.
    std::size_t photoBytes(std::string_view userId) const;
    // The user's picture of that file name and side; none for another user's or another side's.
    const Photo* photo(std::string_view userId, std::string_view fileName, std::string_view side) const;

    // A new credit certification of the user with the two pictures; returns its transaction id.
    std::string addTransaction(std::string_view userId, std::string frontFile, std::string backFile, std::string returnURL);
    Transaction* transaction(std::string_view transactionId);

    // The user's certification state; a check under review ends at the second look (the first
    // look after the query still reads checking).
    State look(std::string_view userId);
    // Where the user stands, without looking (no review ends).
    int state(std::string_view userId) const;
    // The completed transaction's pictures go to review.
    void startReview(const Transaction& transaction);

    bool isGuaranteed(std::string_view userId) const;
    void grantGuarantee(std::string_view userId);

private:
    struct Record {
        State state;
        std::string reviewedFront;
        std::string reviewedBack;
        bool reviewSeen = false;
        bool guaranteed = false;
    };

    bool isUnderReview(std::string_view userId, std::string_view fileName) const;
    void endReview(std::string_view userId, Record& record);

    std::map<std::string, Photo, std::less<>> photos_;
    std::map<std::string, Transaction, std::less<>> transactions_;
    std::map<std::string, Record, std::less<>> records_;
    std::uint64_t nextPhoto_ = 1;
    std::uint64_t nextTransaction_ = 1;
};

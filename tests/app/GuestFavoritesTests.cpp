#include <string>
#include <vector>

#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/GuestFavorites.h"
#include "tests/support/AppHarness.h"
#include "tests/support/CanonicalReplies.h"

namespace {

const std::string favoritePath = "/api/AppMyFavorite/AddMyFavorite";

class GuestFavoritesTest : public AppHarness {
protected:
    void logIn() { KSMMApp::shared().token.setValue("token-1"); }

    std::vector<std::string> stored() const { return guestFavoriteList(); }

    // Runs the upload and lets its reply arrive.
    void syncAndSettle()
    {
        const auto before = server.requestsTo(favoritePath).size();
        syncGuestFavorites();
        if (waitUntil([&] { return server.requestsTo(favoritePath).size() > before; }, 2.0))
            pump();
    }
};

} // namespace

// Tests that a number toggles on and off, and that the list keeps the order of adding.
TEST_F(GuestFavoritesTest, TogglesInOrderOfAdding)
{
    EXPECT_EQ(guestFavoriteListString(), "");
    EXPECT_FALSE(isGuestFavorite("A1"));

    EXPECT_EQ(toggleGuestFavorite("A1"), 1);
    EXPECT_TRUE(isGuestFavorite("A1"));
    EXPECT_EQ(toggleGuestFavorite("A1"), 0);
    EXPECT_FALSE(isGuestFavorite("A1"));
    EXPECT_EQ(guestFavoriteListString(), "");

    for (const char* number : { "A1", "B2", "C3" })
        EXPECT_EQ(toggleGuestFavorite(number), 1);
    EXPECT_EQ(guestFavoriteListString(), "A1;B2;C3");
    EXPECT_EQ(toggleGuestFavorite("B2"), 0);
    EXPECT_EQ(guestFavoriteListString(), "A1;C3");
}

// Tests that the list holds at most 20 numbers and that a full list can still lose one.
TEST_F(GuestFavoritesTest, HoldsAtMostTwenty)
{
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(toggleGuestFavorite("N" + std::to_string(i)), 1);
    EXPECT_EQ(toggleGuestFavorite("N20"), -1);
    EXPECT_EQ(stored().size(), 20u);
    EXPECT_FALSE(isGuestFavorite("N20"));

    EXPECT_EQ(toggleGuestFavorite("N7"), 0);
    EXPECT_EQ(stored().size(), 19u);
    EXPECT_EQ(toggleGuestFavorite("N20"), 1);
}

// Tests that a stored value of another shape counts as an empty list and is replaced on toggling.
TEST_F(GuestFavoritesTest, TreatsAMalformedValueAsEmpty)
{
    for (const JSON& value : { JSON("A1;B2"), JSON::array({ JSON("A1"), JSON(7) }), JSON::object() }) {
        defaults->set(kGuestFavoritesKey, value);
        EXPECT_EQ(guestFavoriteListString(), "");
        EXPECT_FALSE(isGuestFavorite("A1"));
        EXPECT_EQ(toggleGuestFavorite("C3"), 1);
        EXPECT_EQ(guestFavoriteListString(), "C3");
    }
}

// Tests that nothing is sent without a login or without favourites.
TEST_F(GuestFavoritesTest, SyncSendsNothingWithoutLoginOrFavorites)
{
    toggleGuestFavorite("A1");
    syncGuestFavorites();
    logIn();
    defaults->remove(kGuestFavoritesKey);
    syncGuestFavorites();
    pump();
    EXPECT_TRUE(server.requestsTo(favoritePath).empty());
}

// Tests that the upload sends the joined list with the session's token and then forgets it.
TEST_F(GuestFavoritesTest, SyncUploadsOnceAndForgetsTheList)
{
    server.route(favoritePath, StubReply::json(CanonicalReplies::okEnvelope()));
    for (const char* number : { "A1", "B2", "C3" })
        toggleGuestFavorite(number);
    logIn();

    syncAndSettle();
    const auto requests = server.requestsTo(favoritePath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].formValue("CommodityNo"), "A1;B2;C3");
    EXPECT_EQ(requests[0].formValue("token"), "token-1");
    EXPECT_FALSE(defaults->object(kGuestFavoritesKey).exists());

    syncGuestFavorites();
    pump();
    EXPECT_EQ(server.requestsTo(favoritePath).size(), 1u);
}

// Tests that a failed upload keeps the list and the next sync sends the same text again.
TEST_F(GuestFavoritesTest, FailedSyncKeepsTheListForTheNextTry)
{
    server.route(favoritePath, StubReply::json(CanonicalReplies::failureEnvelope(1, "失败")));
    toggleGuestFavorite("A1");
    toggleGuestFavorite("B2");
    logIn();

    syncAndSettle();
    EXPECT_EQ(guestFavoriteListString(), "A1;B2");

    server.route(favoritePath, StubReply::dropped());
    syncAndSettle();
    EXPECT_EQ(guestFavoriteListString(), "A1;B2");

    const auto requests = server.requestsTo(favoritePath);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].formValue("CommodityNo"), "A1;B2");
}

// Tests that favourites changed while the upload is on its way are not lost: an addition stays
// for the next upload, and a number removed meanwhile does not come back.
TEST_F(GuestFavoritesTest, ChangesDuringTheUploadSurviveIt)
{
    server.route(favoritePath, [](const RecordedRequest&) {
        toggleGuestFavorite("D4");
        toggleGuestFavorite("A1");
        return StubReply::json(CanonicalReplies::okEnvelope());
    });
    toggleGuestFavorite("A1");
    toggleGuestFavorite("B2");
    logIn();

    syncAndSettle();
    EXPECT_EQ(guestFavoriteListString(), "D4");

    server.route(favoritePath, StubReply::json(CanonicalReplies::okEnvelope()));
    syncAndSettle();
    EXPECT_EQ(server.requestsTo(favoritePath).back().formValue("CommodityNo"), "D4");
    EXPECT_FALSE(defaults->object(kGuestFavoritesKey).exists());
}

/*
 * Tests the image upload request: the form it sends, how each kind of server reply becomes an
 * outcome, and the failure when the picture gives no data. The upload helper passes the side
 * twice, as the imgType query value and as the picture part's name, and hands the fixture's
 * recordSuccess and recordFailure callbacks, which fill outcomes. uploadAndWait routes one stub
 * reply, sends one small picture and waits for exactly one outcome, so ReplyTable can try one
 * reply after another.
 */
#include "tests/app/AppTestCase.h"

#include <cstdlib>
#include <ctime>

#include "app/Class/Root/ImageUpload.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UIImage.h"
#include "tests/support/CanonicalReplies.h"

namespace {

// Sets the time zone for one test, so that local-time file names are known.
class TimeZone {
public:
    // Keeps the current TZ before replacing it, so the destructor can put it back; tzset makes the
    // C library read the new zone for local-time conversions.
    explicit TimeZone(const char* zone)
    {
        // getenv gives null when TZ is unset; saved_ then stays empty, and the destructor unsets
        // TZ instead of setting it to some value.
        if (const char* current = std::getenv("TZ"))
            saved_ = current;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Holds the previous TZ, or nothing when TZ was unset.
    std::optional<std::string> saved_;
};

// A 4 by 3 picture of one colour, so it has JPEG data to send.
std::shared_ptr<UIImage> smallPicture()
{
    return UIImage::filled({ 4, 3 }, 0.2f, 0.4f, 0.6f);
}

class UploadTests : public AppTestCase {
protected:
    void upload(const std::shared_ptr<UIImage>& image, const std::string& side = "left")
    {
        uploadImageRequest(server.url("/api/UserCenter/uploadImage?imgType=" + side), image, side, recordSuccess(),
            recordFailure());
    }

    // Clearing outcomes first means each call sees only its own reply, and routing again replaces
    // the previous stub reply.
    RequestOutcome uploadAndWait(const StubReply& reply)
    {
        outcomes.clear();
        server.route("/api/UserCenter/uploadImage", reply);
        upload(smallPicture());
        EXPECT_TRUE(waitForOutcomes(1));
        // Pumping after the first outcome gives a second callback time to arrive, so the size
        // check catches a double report.
        pumpBriefly();
        EXPECT_EQ(outcomes.size(), 1u);
        // Gives an empty outcome when none came, so the caller's checks fail instead of reading
        // front() of an empty vector.
        return outcomes.empty() ? RequestOutcome() : outcomes.front();
    }
};

// Tests that the form holds the picture first, named by the caller with a time-stamp file name,
// then the five common fields of the session in order, and that the URL's query is kept.
TEST_F(UploadTests, FormPartsAndTheirOrder)
{
    // The manual clock's time and the UTC zone together fix the local-time file name the test
    // expects; the zone is restored when the test ends.
    TimeZone utc("UTC");
    Clock::install(std::make_shared<ManualClock>(1'765'000'000.25));
    KSMMApp& session = KSMMApp::shared();
    session.token.setValue("tok-1");
    server.route("/api/UserCenter/uploadImage", StubReply::json(CanonicalReplies::okEnvelope()));
    upload(smallPicture(), "right");
    ASSERT_TRUE(waitForOutcomes(1));

    ASSERT_EQ(server.requests().size(), 1u);
    const RecordedRequest& request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.queryValue("imgType"), "right");
    // Six parts: the picture, then the five session fields.
    ASSERT_EQ(request.parts.size(), 6u);
    const RecordedPart& picture = request.parts[0];
    EXPECT_EQ(picture.name, "right");
    EXPECT_EQ(picture.fileName, "2512060546402500");
    EXPECT_EQ(picture.contentType, "image/jpeg");
    ASSERT_GE(picture.bytes.size(), 2u);
    // JPEG data always starts with the start-of-image marker FF D8.
    EXPECT_EQ(static_cast<unsigned char>(picture.bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(picture.bytes[1]), 0xD8);

    const std::vector<std::pair<std::string, std::string>> expectedFields {
        { "appId", clientId }, { "signature", session.requestSignature() }, { "platform", "ios" },
        { "token", "tok-1" }, { "deviceId", session.deviceId },
    };
    for (std::size_t index = 0; index < expectedFields.size(); ++index) {
        // index + 1 skips the picture part at position 0.
        const RecordedPart& part = request.parts[index + 1];
        EXPECT_EQ(part.name, expectedFields[index].first);
        EXPECT_EQ(part.bytes, expectedFields[index].second);
        // Only the picture part carries a file name.
        EXPECT_FALSE(part.fileName);
    }
}

// Tests the upload's reply rules and their own texts.
TEST_F(UploadTests, ReplyTable)
{
    // With status 0 the outcome succeeds, but its message is the fixed success text, not the
    // server's msg.
    RequestOutcome outcome
        = uploadAndWait(StubReply::json(*JSON::parse(R"({"status":0,"msg":"好","data":{"fileName":"a.jpg"}})")));
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.message, "请求成功");
    EXPECT_EQ(outcome.data["fileName"].stringValue(), "a.jpg");

    // A success reply without data gives JSON::emptyText() as data.
    outcome = uploadAndWait(StubReply::json(*JSON::parse(R"({"status":0})")));
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.data, JSON::emptyText());

    // A dropped connection and a non-JSON 413 page both end as error 12193 with the same
    // upload-error text.
    outcome = uploadAndWait(StubReply::dropped());
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->domain(), "ksmm_app");
    EXPECT_EQ(outcome.error->code(), 12193);
    EXPECT_EQ(outcome.message, "上传异常");

    outcome = uploadAndWait(StubReply::raw("<html>413</html>", "text/html", 413));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code(), 12193);
    EXPECT_EQ(outcome.message, "上传异常");

    // Another status gives error 12190, and the server's msg goes both into userInfo and into the
    // message.
    outcome = uploadAndWait(StubReply::json(*JSON::parse(R"({"status":2,"msg":"图片过大"})")));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code(), 12190);
    EXPECT_EQ(outcome.error->userInfo()["msg"].stringValue(), "图片过大");
    EXPECT_EQ(outcome.message, "图片过大");

    // Status "0" as a string is not taken as success; it gives 12190 with the fixed unknown-error
    // text.
    outcome = uploadAndWait(StubReply::json(*JSON::parse(R"({"status":"0"})")));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code(), 12190);
    EXPECT_EQ(outcome.message, "上传失败，未知错误");
}

// Tests that a picture that gives no JPEG data reports "上传失败" once, later, and sends nothing.
TEST_F(UploadTests, NoPictureDataFailsWithoutSending)
{
    upload(nullptr);
    // The failure is not reported inside the call; it comes later.
    EXPECT_TRUE(outcomes.empty());
    ASSERT_TRUE(waitForOutcomes(1));
    pumpBriefly();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].succeeded);
    EXPECT_EQ(outcomes[0].message, "上传失败");
    EXPECT_EQ(outcomes[0].error->domain(), "");
    EXPECT_TRUE(server.requests().empty());
}

} // namespace

#include "tests/net/HTTPTestCase.h"

#include <filesystem>

#include "platform/net/MultipartFormData.h"
#include "tests/support/CanonicalReplies.h"
#include "tests/support/EventWait.h"

namespace {

class MultipartUploadTest : public HTTPTestCase {
protected:
    void SetUp() override
    {
        temporaryDirectory = std::filesystem::path(::testing::TempDir()) / ("upload-" + std::to_string(g_random_int()));
        std::filesystem::create_directories(temporaryDirectory);
        client = HTTPClient::create({ .temporaryDirectory = temporaryDirectory.string() });
        server.route("/upload", StubReply::json(CanonicalReplies::okEnvelope(JSON("https://img/1.jpg"))));
    }
    void TearDown() override
    {
        HTTPTestCase::TearDown();
        std::filesystem::remove_all(temporaryDirectory);
    }

    static std::vector<std::uint8_t> pictureBytes(std::size_t size)
    {
        // Line breaks and dashes inside the data must not confuse the part boundaries.
        const std::string pattern = "\xff\xd8\r\n--\0x";
        std::vector<std::uint8_t> bytes(size);
        for (std::size_t index = 0; index < size; ++index)
            bytes[index] = static_cast<std::uint8_t>(pattern[index % pattern.size()]);
        return bytes;
    }

    static MultipartFormData identityCardForm(const std::vector<std::uint8_t>& picture)
    {
        MultipartFormData form;
        form.appendFile(picture, "left", "2512011530450123", "image/jpeg");
        form.appendText("client-1", "appId");
        form.appendText("签名", "signature");
        form.appendText("ios", "platform");
        return form;
    }

    bool temporaryDirectoryIsEmpty() const { return std::filesystem::is_empty(temporaryDirectory); }

    std::filesystem::path temporaryDirectory;
};

// Tests that the parts arrive in order with their names, the file part with its file name and
// content type, the text parts without either, and every byte intact.
TEST_F(MultipartUploadTest, PartsArriveInOrderWithTheirFileNameForm)
{
    const auto picture = pictureBytes(4096);
    client->upload(server.url("/upload?imgType=left"), identityCardForm(picture), recordReply());
    ASSERT_TRUE(waitForReplies(1));
    ASSERT_TRUE(replies[0].succeeded());
    EXPECT_EQ(replies[0].value()["data"].stringValue(), "https://img/1.jpg");

    ASSERT_EQ(server.requests().size(), 1u);
    const auto& request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.queryValue("imgType"), "left");
    EXPECT_TRUE(request.header("Content-Type")->starts_with("multipart/form-data; boundary="));
    ASSERT_EQ(request.parts.size(), 4u);
    const auto& file = request.parts[0];
    EXPECT_EQ(file.name, "left");
    EXPECT_EQ(file.fileName, "2512011530450123");
    EXPECT_EQ(file.contentType, "image/jpeg");
    EXPECT_EQ(file.bytes, std::string(picture.begin(), picture.end()));
    const std::vector<std::pair<std::string, std::string>> texts = { { "appId", "client-1" }, { "signature", "签名" },
        { "platform", "ios" } };
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const auto& part = request.parts[index + 1];
        EXPECT_EQ(part.name, texts[index].first);
        EXPECT_EQ(part.bytes, texts[index].second);
        EXPECT_FALSE(part.fileName.has_value());
        EXPECT_EQ(part.contentType, "");
    }
}

// Tests that quotes and line breaks in a part's name or file name are escaped, so they can neither
// end the header nor add parts or headers.
TEST_F(MultipartUploadTest, NamesCannotBreakOutOfTheirHeader)
{
    MultipartFormData form;
    form.appendFile(pictureBytes(16), "side\"; filename=\"x", "a\r\nX-Injected: 1", "image/jpeg");
    client->upload(server.url("/upload"), form, recordReply());
    ASSERT_TRUE(waitForReplies(1));

    ASSERT_EQ(server.requests().size(), 1u);
    const auto& parts = server.requests()[0].parts;
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].name, "side%22; filename=%22x");
    EXPECT_EQ(parts[0].fileName, "a%0D%0AX-Injected: 1");
    EXPECT_EQ(parts[0].contentType, "image/jpeg");
}

// Tests that the size that picks memory or disk is the form's exact encoded size: a form that
// reaches the threshold goes through the temporary folder, one byte smaller never touches it.
TEST_F(MultipartUploadTest, ThresholdComparesTheEncodedSize)
{
    MultipartFormData form = identityCardForm(pictureBytes(1000));
    std::string encoded;
    form.writeEncoded([&](const void* data, std::size_t size) {
        encoded.append(static_cast<const char*>(data), size);
        return true;
    });
    ASSERT_EQ(form.encodedLength(), encoded.size());

    // A folder that does not exist makes any use of the disk fail, so the outcome shows the path.
    client = HTTPClient::create({ .temporaryDirectory = (temporaryDirectory / "missing").string() });
    std::optional<HTTPResult<JSON>> belowThreshold;
    std::optional<HTTPResult<JSON>> atThreshold;
    const std::size_t size = form.encodedLength();
    client->upload(server.url("/upload"), form, [&](const auto& reply) { belowThreshold = reply; }, size + 1);
    client->upload(server.url("/upload"), form, [&](const auto& reply) { atThreshold = reply; }, size);
    ASSERT_TRUE(waitForEvent([&] { return belowThreshold && atThreshold; }));

    EXPECT_TRUE(belowThreshold->succeeded());
    ASSERT_FALSE(atThreshold->succeeded());
    EXPECT_EQ(atThreshold->error().kind, HTTPError::Kind::FormEncoding);
    EXPECT_EQ(server.requests().size(), 1u) << "a form that cannot be encoded is never sent";
}

// Tests that a form over 10,000,000 bytes streams from a temporary file that is gone by the time
// the request ends, whether the server answers or drops the connection.
TEST_F(MultipartUploadTest, LargeFormTemporaryFileIsRemoved)
{
    const auto picture = pictureBytes(MultipartBody::defaultMemoryThreshold);
    server.route("/drop", StubReply::dropped());
    client->upload(server.url("/upload"), identityCardForm(picture), recordReply());
    client->upload(server.url("/drop"), identityCardForm(picture), recordReply());
    EXPECT_TRUE(temporaryDirectoryIsEmpty());
    ASSERT_TRUE(waitForReplies(2));

    EXPECT_TRUE(temporaryDirectoryIsEmpty());
    const auto uploads = server.requestsTo("/upload");
    ASSERT_EQ(uploads.size(), 1u);
    ASSERT_EQ(uploads[0].parts.size(), 4u);
    EXPECT_TRUE(uploads[0].parts[0].bytes == std::string(picture.begin(), picture.end()));
    int successes = std::ranges::count_if(replies, [](const auto& reply) { return reply.succeeded(); });
    EXPECT_EQ(successes, 1);
}

} // namespace

#include "tests/net/HTTPTestCase.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/net/ImageLoader.h"
#include "tests/support/EventWait.h"

namespace {

struct TestImage {
    std::string bytes;
};

// Shows what the loader set on it, in order.
class RecordingTarget : public ImageLoadTarget<TestImage> {
public:
    void setLoadedImage(const std::shared_ptr<TestImage>& image) override
    {
        shown.push_back(image ? image->bytes : "<none>");
    }
    std::string current() const { return shown.empty() ? "" : shown.back(); }
    std::vector<std::string> shown;
};

using Decoding = ImageLoader<TestImage>::Decoding;

std::atomic<int> decodedOffMainThread { 0 };

// Bytes that start with "IMG" are a picture; anything else does not decode.
std::shared_ptr<TestImage> decodeTestImage(const std::vector<std::uint8_t>& bytes)
{
    if (!DispatchQueue::isMainThread())
        ++decodedOffMainThread;
    std::string text(bytes.begin(), bytes.end());
    return text.starts_with("IMG") ? std::make_shared<TestImage>(TestImage { text }) : nullptr;
}

// Every case runs with the pictures decoded on the main thread and off it.
class ImageLoaderTest : public HTTPTestCase, public ::testing::WithParamInterface<Decoding> {
protected:
    void SetUp() override
    {
        decodedOffMainThread = 0;
        cacheDirectory = std::filesystem::path(::testing::TempDir()) / ("images-" + std::to_string(g_random_int()));
        loader = makeLoader();
    }
    void TearDown() override
    {
        loader.reset();
        HTTPTestCase::TearDown();
        std::filesystem::remove_all(cacheDirectory);
    }

    std::shared_ptr<ImageLoader<TestImage>> makeLoader()
    {
        ImageFetcher fetcher(client, ImageDiskCache(cacheDirectory.string()));
        return ImageLoader<TestImage>::create(decodeTestImage, std::move(fetcher),
            ImageLoader<TestImage>::defaultMemoryCapacityBytes, {}, GetParam());
    }

    bool waitUntilLoaded() const
    {
        bool loaded = waitForEvent([&] { return loader->loadsInFlight() == 0; });
        RunLoop::runUntilIdle(); // lets the disk writes finish
        return loaded;
    }

    std::filesystem::path cacheDirectory;
    std::shared_ptr<ImageLoader<TestImage>> loader;
    const std::shared_ptr<TestImage> placeholder = std::make_shared<TestImage>(TestImage { "placeholder" });
};

// Tests that the placeholder shows at once, the picture when it arrives, and that a second ask
// is answered from memory at once, without a request.
TEST_P(ImageLoaderTest, ShowsPlaceholderThenPictureThenServesFromMemory)
{
    server.route("/a.jpg", StubReply::raw("IMG-a", "image/jpeg"));
    auto target = std::make_shared<RecordingTarget>();
    std::vector<std::string> completions;
    auto record = [&](const auto& image) { completions.push_back(image->bytes); };
    loader->setImage(target, server.url("/a.jpg"), placeholder, record);
    EXPECT_EQ(target->shown, std::vector<std::string>({ "placeholder" }));
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(target->shown, std::vector<std::string>({ "placeholder", "IMG-a" }));

    auto other = std::make_shared<RecordingTarget>();
    loader->setImage(other, server.url("/a.jpg"), placeholder, record);
    EXPECT_EQ(other->shown, std::vector<std::string>({ "IMG-a" }));
    EXPECT_EQ(completions, std::vector<std::string>({ "IMG-a", "IMG-a" }));
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(decodedOffMainThread.load(), GetParam() == Decoding::InBackground ? 1 : 0);
}

// Tests that a picture loaded once comes from the disk cache after a restart (a new client and
// loader over the same folder), stored under the hex digest of its URL.
TEST_P(ImageLoaderTest, DiskCacheServesAfterRestart)
{
    server.route("/b.jpg", StubReply::raw("IMG-b", "image/jpeg"));
    const std::string url = server.url("/b.jpg");
    loader->setImage(std::make_shared<RecordingTarget>(), url, placeholder);
    ASSERT_TRUE(waitUntilLoaded());
    const std::string storedPath = ImageDiskCache(cacheDirectory.string()).pathForURL(url);
    EXPECT_TRUE(std::filesystem::exists(storedPath));
    std::string fileName = std::filesystem::path(storedPath).filename().string();
    EXPECT_EQ(fileName.size(), 64u);
    EXPECT_TRUE(std::ranges::all_of(fileName, [](char c) { return g_ascii_isxdigit(c); }));

    client = HTTPClient::create();
    loader = makeLoader();
    auto target = std::make_shared<RecordingTarget>();
    loader->setImage(target, url, placeholder);
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(target->current(), "IMG-b");
    EXPECT_EQ(server.requests().size(), 1u);
}

// Tests that when a target is reused for another URL before its first reply arrives, the late
// reply does not land on it (nor runs its completion), while another target that asked for that
// URL still gets it from the one shared request.
TEST_P(ImageLoaderTest, LateReplyForReusedTargetIsDropped)
{
    auto clock = std::make_shared<ManualClock>();
    Clock::install(clock);
    server.route("/slow.jpg", StubReply::raw("IMG-slow", "image/jpeg").after(1));
    server.route("/fast.jpg", StubReply::raw("IMG-fast", "image/jpeg"));
    auto reused = std::make_shared<RecordingTarget>();
    auto waiting = std::make_shared<RecordingTarget>();
    std::vector<std::string> completions;
    auto record = [&](const char* who) {
        return [&completions, who](const auto& image) { completions.push_back(std::string(who) + ":" + image->bytes); };
    };

    loader->setImage(reused, server.url("/slow.jpg"), placeholder, record("reused"));
    loader->setImage(waiting, server.url("/slow.jpg"), placeholder, record("waiting"));
    loader->setImage(reused, server.url("/fast.jpg"), placeholder, record("reused"));
    ASSERT_TRUE(waitForEvent([&] { return reused->current() == "IMG-fast" && server.requests().size() == 2; }));
    clock->advance(1);
    ASSERT_TRUE(waitUntilLoaded());

    EXPECT_EQ(reused->shown, std::vector<std::string>({ "placeholder", "placeholder", "IMG-fast" }));
    EXPECT_EQ(reused->requestedImageURL(), server.url("/fast.jpg"));
    EXPECT_EQ(waiting->current(), "IMG-slow");
    EXPECT_EQ(completions, std::vector<std::string>({ "reused:IMG-fast", "waiting:IMG-slow" }));
    EXPECT_EQ(server.requestsTo("/slow.jpg").size(), 1u);
}

// Tests that a cancelled load and a load whose target is gone end silently.
TEST_P(ImageLoaderTest, CancelledOrOrphanedLoadsEndSilently)
{
    server.route("/c.jpg", StubReply::raw("IMG-c", "image/jpeg"));
    auto cancelled = std::make_shared<RecordingTarget>();
    auto orphan = std::make_shared<RecordingTarget>();
    int completions = 0;
    loader->setImage(cancelled, server.url("/c.jpg"), placeholder, [&](const auto&) { ++completions; });
    loader->setImage(orphan, server.url("/c.jpg"), placeholder, [&](const auto&) { ++completions; });
    ImageLoader<TestImage>::cancel(*cancelled);
    orphan.reset();
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(cancelled->shown, std::vector<std::string>({ "placeholder" }));
    EXPECT_EQ(completions, 0);
}

// Tests that bytes that are not a picture, an error status and an unusable URL leave the
// placeholder, report no image, and put nothing in the caches.
TEST_P(ImageLoaderTest, FailuresKeepThePlaceholderAndCacheNothing)
{
    server.route("/garbage.jpg", StubReply::raw("<html>oops</html>", "text/html"));
    server.route("/missing.jpg", StubReply::raw("IMG-error-page", "image/jpeg", 404));
    const std::vector<std::string> urls = {
        server.url("/garbage.jpg"),
        server.url("/missing.jpg"),
        "http://a b/c.jpg",
    };
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        auto target = std::make_shared<RecordingTarget>();
        int failures = 0;
        loader->setImage(target, url, placeholder, [&](const auto& image) { failures += image ? 0 : 1; });
        ASSERT_TRUE(waitUntilLoaded());
        EXPECT_EQ(target->shown, std::vector<std::string>({ "placeholder" }));
        EXPECT_EQ(failures, 1);
    }
    EXPECT_FALSE(std::filesystem::exists(cacheDirectory) && !std::filesystem::is_empty(cacheDirectory));
    loader->setImage(std::make_shared<RecordingTarget>(), urls[0], placeholder);
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(server.requestsTo("/garbage.jpg").size(), 2u) << "a failure is not remembered";
}

// Tests that the disk cache defaults to the user's cache folder.
TEST(ImageDiskCacheTest, DefaultsToTheUsersCacheFolder)
{
    const char* previous = g_getenv("XDG_CACHE_HOME");
    std::string saved = previous ? previous : "";
    g_setenv("XDG_CACHE_HOME", "/tmp/ksmm-cache-test", TRUE);
    EXPECT_EQ(ImageDiskCache::defaultDirectory(), "/tmp/ksmm-cache-test/ksmm/images");
    if (previous)
        g_setenv("XDG_CACHE_HOME", saved.c_str(), TRUE);
    else
        g_unsetenv("XDG_CACHE_HOME");
}

// Tests that a damaged picture in the disk cache is removed and fetched again, so the picture
// shows instead of the placeholder staying for good, and the good bytes replace the damaged file.
TEST_P(ImageLoaderTest, DamagedDiskPictureIsFetchedAgain)
{
    server.route("/c.jpg", StubReply::raw("IMG-c", "image/jpeg"));
    const std::string url = server.url("/c.jpg");
    const std::string storedPath = ImageDiskCache(cacheDirectory.string()).pathForURL(url);
    std::filesystem::create_directories(cacheDirectory);
    std::ofstream(storedPath) << "truncated";

    auto target = std::make_shared<RecordingTarget>();
    loader->setImage(target, url, placeholder);
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(target->shown, std::vector<std::string>({ "placeholder", "IMG-c" }));
    EXPECT_EQ(server.requests().size(), 1u);
    std::ifstream stored(storedPath);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stored), {}), "IMG-c");
}

// Tests that the memory cache is bounded by bytes: pictures that together pass the capacity push
// out the least recently used one, and a picture larger than the whole capacity is not kept.
TEST_P(ImageLoaderTest, MemoryCacheCountsBytes)
{
    ImageFetcher fetcher(client, ImageDiskCache(cacheDirectory.string()));
    loader = ImageLoader<TestImage>::create(decodeTestImage, std::move(fetcher), 20, {}, GetParam());
    server.route("/one.jpg", StubReply::raw("IMG-one-8", "image/jpeg"));
    server.route("/two.jpg", StubReply::raw("IMG-two-8", "image/jpeg"));
    server.route("/big.jpg", StubReply::raw("IMG-" + std::string(30, 'b'), "image/jpeg"));
    for (const char* path : { "/one.jpg", "/two.jpg", "/big.jpg" }) {
        loader->setImage(std::make_shared<RecordingTarget>(), server.url(path), placeholder);
        ASSERT_TRUE(waitUntilLoaded());
    }
    std::filesystem::remove_all(cacheDirectory);
    const auto requestsBefore = server.requests().size();
    const auto shownAtOnce = [&](const char* path) {
        auto target = std::make_shared<RecordingTarget>();
        loader->setImage(target, server.url(path), placeholder);
        const bool fromMemory = target->current() != "placeholder";
        EXPECT_TRUE(waitUntilLoaded());
        return fromMemory;
    };
    EXPECT_TRUE(shownAtOnce("/two.jpg"));
    EXPECT_TRUE(shownAtOnce("/one.jpg"));
    EXPECT_FALSE(shownAtOnce("/big.jpg"));
    EXPECT_EQ(server.requests().size(), requestsBefore + 1);
}

// Tests that the disk cache keeps to its size: after a write, the oldest files go first until
// the folder fits, and files that are not the cache's own are left alone.
TEST(ImageDiskCacheTest, OldestFilesGoFirst)
{
    const auto folder = std::filesystem::path(::testing::TempDir()) / ("disk-" + std::to_string(g_random_int()));
    ImageDiskCache cache(folder.string(), 25);
    std::filesystem::create_directories(folder);
    const auto writeAged = [&](const std::string& url, int ageSeconds) {
        const auto path = cache.pathForURL(url);
        std::ofstream(path) << std::string(10, 'x');
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
    };
    writeAged("http://a/oldest", 30);
    writeAged("http://a/older", 20);
    std::ofstream(folder / "notes.txt") << std::string(100, 'n');
    cache.store("http://a/new", std::vector<std::uint8_t>(10, 'y'));
    ASSERT_TRUE(waitForEvent([&] { return std::filesystem::exists(cache.pathForURL("http://a/new")); }));
    RunLoop::runUntilIdle();
    EXPECT_FALSE(std::filesystem::exists(cache.pathForURL("http://a/oldest")));
    EXPECT_TRUE(std::filesystem::exists(cache.pathForURL("http://a/older")));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.txt"));
    std::filesystem::remove_all(folder);
    RunLoop::resetForTesting();
}

// Tests that emptying the caches forgets the pictures in memory and on disk (the next ask fetches
// again) and leaves files that are not the cache's own, and that the disk size counts its pictures.
TEST_P(ImageLoaderTest, EmptyingTheCachesForgetsEveryPicture)
{
    server.route("/c.jpg", StubReply::raw("IMG-cc", "image/jpeg"));
    server.route("/d.jpg", StubReply::raw("IMG-ddd", "image/jpeg"));
    for (const char* path : { "/c.jpg", "/d.jpg" })
        loader->setImage(std::make_shared<RecordingTarget>(), server.url(path), placeholder);
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(loader->diskCacheBytes(), 13u);
    std::ofstream(cacheDirectory / "notes.txt") << "keep";

    loader->removeAllCachedImages();
    EXPECT_EQ(loader->diskCacheBytes(), 0u);
    EXPECT_TRUE(std::filesystem::exists(cacheDirectory / "notes.txt"));
    auto target = std::make_shared<RecordingTarget>();
    loader->setImage(target, server.url("/c.jpg"), placeholder);
    EXPECT_EQ(target->shown, std::vector<std::string>({ "placeholder" }));
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(target->current(), "IMG-cc");
    EXPECT_EQ(server.requests().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Decoding, ImageLoaderTest, ::testing::Values(Decoding::OnMainThread, Decoding::InBackground),
    [](const auto& run) { return run.param == Decoding::InBackground ? "InBackground" : "OnMainThread"; });

} // namespace

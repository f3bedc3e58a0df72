#include "platform/net/ImageDiskCache.h"

#include <gio/gio.h>
#include <glib/gstdio.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/UserFolders.h"
#include "platform/net/GLibPointers.h"

namespace {

void onLoaded(GObject* file, GAsyncResult* result, gpointer data)
{
    std::unique_ptr<std::function<void(std::optional<ImageDiskCache::Bytes>)>> completion(
        static_cast<std::function<void(std::optional<ImageDiskCache::Bytes>)>*>(data));
    RunLoop::endAwaitedWork();
    char* contents = nullptr;
    gsize length = 0;
    if (!g_file_load_contents_finish(G_FILE(file), result, &contents, &length, nullptr, nullptr))
        return (*completion)(std::nullopt);
    ImageDiskCache::Bytes bytes(contents, contents + length);
    g_free(contents);
    (*completion)(std::move(bytes));
}

void onStored(GObject* file, GAsyncResult* result, gpointer data)
{
    std::unique_ptr<ImageDiskCache> cache(static_cast<ImageDiskCache*>(data));
    g_file_replace_contents_finish(G_FILE(file), result, nullptr, nullptr);
    cache->trim();
    RunLoop::endAwaitedWork();
}

// The cache's own files are named by a SHA-256 hex digest; anything else (a write in progress)
// is left alone.
bool isCacheFileName(const std::string& name)
{
    return name.size() == 64 && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

ImageDiskCache::ImageDiskCache(std::string directory, std::uintmax_t maximumBytes)
    : directory_(std::move(directory))
    , maximumBytes_(maximumBytes)
{
}

std::string ImageDiskCache::defaultDirectory()
{
    return (UserFolders::cache() / "images").string();
}

std::string ImageDiskCache::pathForURL(const std::string& url) const
{
    GCharPtr digest(g_compute_checksum_for_string(G_CHECKSUM_SHA256, url.data(), static_cast<gssize>(url.size())));
    return directory_ + "/" + digest.get();
}

void ImageDiskCache::load(const std::string& url, std::function<void(std::optional<Bytes>)> completion) const
{
    GObjectPtr<GFile> file(g_file_new_for_path(pathForURL(url).c_str()));
    RunLoop::beginAwaitedWork();
    g_file_load_contents_async(file.get(), nullptr, onLoaded,
        new std::function<void(std::optional<Bytes>)>(std::move(completion)));
}

void ImageDiskCache::store(const std::string& url, const Bytes& bytes) const
{
    if (g_mkdir_with_parents(directory_.c_str(), 0700) != 0)
        return;
    GObjectPtr<GFile> file(g_file_new_for_path(pathForURL(url).c_str()));
    GBytesPtr contents(g_bytes_new(bytes.data(), bytes.size()));
    RunLoop::beginAwaitedWork();
    g_file_replace_contents_bytes_async(file.get(), contents.get(), nullptr, FALSE, G_FILE_CREATE_PRIVATE,
        nullptr, onStored, new ImageDiskCache(*this));
}

void ImageDiskCache::remove(const std::string& url) const
{
    g_unlink(pathForURL(url).c_str());
}

namespace {

struct StoredPicture {
    std::filesystem::file_time_type written;
    std::uintmax_t size;
    std::filesystem::path path;
};

// The cache's own files in the folder, with their sizes and the bytes they take in all.
std::vector<StoredPicture> storedPictures(const std::string& directory, std::uintmax_t& total)
{
    std::vector<StoredPicture> files;
    total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (!isCacheFileName(entry.path().filename().string()) || !entry.is_regular_file(error))
            continue;
        const auto size = entry.file_size(error);
        const auto written = entry.last_write_time(error);
        if (error)
            continue;
        files.push_back({ written, size, entry.path() });
        total += size;
    }
    return files;
}

} // namespace

std::uintmax_t ImageDiskCache::totalBytes() const
{
    std::uintmax_t total = 0;
    storedPictures(directory_, total);
    return total;
}

void ImageDiskCache::removeAll() const
{
    std::uintmax_t total = 0;
    std::error_code error;
    for (const auto& file : storedPictures(directory_, total))
        std::filesystem::remove(file.path, error);
}

void ImageDiskCache::trim() const
{
    std::uintmax_t total = 0;
    auto files = storedPictures(directory_, total);
    std::error_code error;
    if (total <= maximumBytes_)
        return;
    std::sort(files.begin(), files.end(),
        [](const StoredPicture& a, const StoredPicture& b) { return a.written < b.written; });
    for (const auto& file : files) {
        if (total <= maximumBytes_)
            break;
        if (std::filesystem::remove(file.path, error))
            total -= file.size;
    }
}

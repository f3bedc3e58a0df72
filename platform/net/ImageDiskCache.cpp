#include "platform/net/ImageDiskCache.h"

#include <gio/gio.h>
#include <glib/gstdio.h>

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

void onStored(GObject* file, GAsyncResult* result, gpointer)
{
    g_file_replace_contents_finish(G_FILE(file), result, nullptr, nullptr);
    RunLoop::endAwaitedWork();
}

} // namespace

ImageDiskCache::ImageDiskCache(std::string directory)
    : directory_(std::move(directory))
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
        nullptr, onStored, nullptr);
}

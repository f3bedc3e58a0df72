#include "platform/foundation/AtomicFile.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeAll(int descriptor, std::string_view contents)
{
    while (!contents.empty()) {
        ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable: without this a power cut may bring the old name back.
void syncFolder(const std::filesystem::path& folder)
{
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool ensureFolder(const std::filesystem::path& folder)
{
    if (folder.empty())
        return true;
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return true;
    std::filesystem::create_directories(folder, error);
    if (error)
        return false;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    return true;
}

} // namespace

AtomicFile::AtomicFile(std::filesystem::path path)
    : path_(std::move(path))
{
}

std::optional<std::string> AtomicFile::read() const
{
    std::ifstream stream(path_, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::string contents((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad())
        return std::nullopt;
    return contents;
}

bool AtomicFile::write(std::string_view contents, std::filesystem::perms permissions) const
{
    std::filesystem::path folder = path_.parent_path();
    if (!ensureFolder(folder))
        return false;

    std::string temporaryName = path_.string() + ".tmp-XXXXXX";
    int descriptor = ::mkostemp(temporaryName.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;

    bool succeeded = ::fchmod(descriptor, static_cast<mode_t>(permissions)) == 0
        && writeAll(descriptor, contents)
        && ::fsync(descriptor) == 0;
    succeeded = ::close(descriptor) == 0 && succeeded;
    succeeded = succeeded && ::rename(temporaryName.c_str(), path_.c_str()) == 0;
    if (!succeeded) {
        ::unlink(temporaryName.c_str());
        return false;
    }
    syncFolder(folder.empty() ? std::filesystem::path(".") : folder);
    return true;
}

bool AtomicFile::remove() const
{
    std::error_code error;
    std::filesystem::remove(path_, error);
    return !error && !std::filesystem::exists(path_, error);
}

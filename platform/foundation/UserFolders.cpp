#include "platform/foundation/UserFolders.h"

#include <array>
#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr const char* programFolderName = "ksmm";

std::filesystem::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    // Without HOME, the account database still knows the user's home folder.
    passwd entry {};
    passwd* found = nullptr;
    std::array<char, 4096> buffer {};
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return "/";
}

// The XDG rule: the variable when it holds an absolute path, else the default under the home folder.
std::filesystem::path baseFolder(const char* variable, const char* defaultUnderHome)
{
    if (const char* value = std::getenv(variable)) {
        std::filesystem::path path(value);
        if (path.is_absolute())
            return path;
    }
    return homeFolder() / defaultUnderHome;
}

} // namespace

std::filesystem::path UserFolders::config()
{
    return baseFolder("XDG_CONFIG_HOME", ".config") / programFolderName;
}

std::filesystem::path UserFolders::data()
{
    return baseFolder("XDG_DATA_HOME", ".local/share") / programFolderName;
}

std::filesystem::path UserFolders::cache()
{
    return baseFolder("XDG_CACHE_HOME", ".cache") / programFolderName;
}

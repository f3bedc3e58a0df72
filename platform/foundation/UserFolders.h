#pragma once

#include <filesystem>

// The program's folders inside the user's XDG base folders. Each is read from the environment on
// every call (tests point XDG_* at temporary folders), falling back to the XDG defaults under
// $HOME. Nothing is created here; writers create the folder they need.
class UserFolders {
public:
    // $XDG_CONFIG_HOME/ksmm (default ~/.config/ksmm): the settings file.
    static std::filesystem::path config();
    // $XDG_DATA_HOME/ksmm (default ~/.local/share/ksmm): user defaults, the keychain file.
    static std::filesystem::path data();
    // $XDG_CACHE_HOME/ksmm (default ~/.cache/ksmm): caches that may be thrown away.
    static std::filesystem::path cache();
};

#pragma once

#include <functional>
#include <string>

// Hands addresses to the desktop's browser. Only http and https addresses leave the program: an
// address from a server never starts another kind of handler on the user's desktop.
class SystemBrowser {
public:
    static bool isOpenable(const std::string& url);
    // True when the address is openable and the desktop took it.
    static bool open(const std::string& url);
    // Tests: what open() hands the address to (empty restores the desktop).
    static void setLauncher(std::function<bool(const std::string&)> launcher);
};

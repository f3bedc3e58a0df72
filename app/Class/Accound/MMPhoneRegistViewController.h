#pragma once

#include <string>

#include "app/Expand/MMPlaceholderViewController.h"

// The phone registration screen, made from its interface file. The registration form belongs to
// the account issue's registration step; until then the screen shows its title.
class MMPhoneRegistViewController : public MMPlaceholderViewController {
public:
    static constexpr const char* interfaceName = "MMPhoneRegistViewController";

    MMPhoneRegistViewController()
        : MMPlaceholderViewController("注册", std::string(interfaceName))
    {
    }
    static void registerInterface();
};

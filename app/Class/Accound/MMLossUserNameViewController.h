#pragma once

#include <string>

#include "app/Expand/MMPlaceholderViewController.h"

// The first screen of the lost-password and password-change flows, made from its interface file;
// the opener sets its title. The flow belongs to the account issue's recovery step.
class MMLossUserNameViewController : public MMPlaceholderViewController {
public:
    static constexpr const char* interfaceName = "MMLossUserNameViewController";

    MMLossUserNameViewController()
        : MMPlaceholderViewController("找回登录密码", std::string(interfaceName))
    {
    }
    static void registerInterface();
};

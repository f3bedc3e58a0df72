#pragma once

#include <string>

#include "app/Expand/MMPlaceholderViewController.h"

// The balance top-up screen, made from its interface file; no inputs. Its form belongs to the
// wallet issue.
class KSMMRechargeViewController : public MMPlaceholderViewController {
public:
    static constexpr const char* interfaceName = "KSMMRechargeViewController";

    KSMMRechargeViewController()
        : MMPlaceholderViewController("充值", std::string(interfaceName))
    {
    }
    static void registerInterface();
};

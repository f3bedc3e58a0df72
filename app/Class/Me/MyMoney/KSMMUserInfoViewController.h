#pragma once

#include "app/Expand/MMPlaceholderViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/Variable.h"

// The bank-card and Alipay account page, made from its interface file. The forms belong to the
// wallet issue.
class KSMMUserInfoViewController : public MMPlaceholderViewController {
public:
    static constexpr const char* interfaceName = "KSMMUserInfoViewController";

    KSMMUserInfoViewController()
        : MMPlaceholderViewController("账户信息", std::string(interfaceName))
    {
    }
    static void registerInterface();

    // True shows the bank-card form, false the Alipay account form.
    rx::Variable<bool> isCard { true };
    // The user's phone and WeChat binding, when the opener has it.
    JSON bindInfo = JSON::null();
};

#pragma once

#include "app/Expand/MMPlaceholderViewController.h"
#include "platform/foundation/JSON.h"

// The fingerprint-payment switch "指纹支付", opened from the wallet with the state the switch starts
// in and the user's phone and WeChat binding. Its switch belongs to the sign-in issue.
class MMTouchIdViewController : public MMPlaceholderViewController {
public:
    MMTouchIdViewController()
        : MMPlaceholderViewController("指纹支付")
    {
    }

    bool isOpen = false;
    JSON bindInfo = JSON::null();
};

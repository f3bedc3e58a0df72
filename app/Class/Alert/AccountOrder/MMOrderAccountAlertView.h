#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIView.h"

class UILabel;

// The panel of the account-order alert, from the interface file "MMOrderAccountAlertView": a
// message asking the buyer to confirm taking the account data, a cancel and a confirm button.
// Its buttons answer through clickCallBack (true for confirm); without one they do nothing.
class MMOrderAccountAlertView : public UIView {
public:
    static constexpr const char* interfaceName = "MMOrderAccountAlertView";
    static constexpr const char* messageText = "提取资料后即视为您已收到账号，请及时修改密码。确认提取账号资料吗？";
    static constexpr const char* doneTitle = "确认提取";
    static constexpr const char* cancelTitle = "取消";
    static void registerInterface();

    explicit MMOrderAccountAlertView(const CGRect& frame = CGRectZero);

    std::function<void(bool done)> clickCallBack;
    std::weak_ptr<UILabel> titleLabel;

    void cancelButtonClick();
    void doneButtonClick();
};

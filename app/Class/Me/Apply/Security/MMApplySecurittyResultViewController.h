#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"

class MMZMSecurityViewController;
class UIButton;
class UILabel;

// The result page of the identity certification, shown inside the certification screen (`vc`):
// one of three groups by the state in `data`: checking (1, with a button that leaves the
// certification), passed (3, with a button to selling) or refused (4, with the server's title and
// detail and a button that certifies again). Its interface file starts with every group hidden.
class MMApplySecurittyResultViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMApplySecurittyResultViewController";

    MMApplySecurittyResultViewController();
    static void registerInterface();

    std::weak_ptr<MMZMSecurityViewController> vc;
    rx::BehaviorRelay<JSON> bindInfo { JSON::null() };
    rx::BehaviorRelay<JSON> data { JSON::null() };

    std::weak_ptr<UIView> checkoutedBackView;
    std::weak_ptr<UIButton> releaseGoodButton;
    std::weak_ptr<UIView> checkoutingBackView;
    std::weak_ptr<UIButton> lookCheckButton;
    std::weak_ptr<UIView> checkoutErrorBackView;
    std::weak_ptr<UILabel> errorDesLabel;
    std::weak_ptr<UILabel> errorTitleLabel;
    std::weak_ptr<UIButton> resetCheckoutButton;

    void viewDidLoad() override;
    void applyState(const JSON& state);

    // Back to the screen that opened the certification.
    void lookClick();
    // A start page of its own, filled with the identity data, pushed on the host's stack.
    void resetClick();
    // To the sell tab.
    void releseeClick();

private:
    rx::DisposeBag bag_;
};

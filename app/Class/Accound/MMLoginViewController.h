#pragma once

#include <functional>
#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMLoginViewModel;
class NSLayoutConstraint;
class UIButton;
class UITextField;
class UIView;

// The login screen every login gate opens: a user name, a password that leaves the device only
// RSA-encrypted, and an image code when the server asks for one. Made from the interface file
// "MMLoginViewController" and pushed on the caller's navigation stack; the caller continues in
// callBack, which receives KSMMApp's login state once the screen has popped itself.
class MMLoginViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMLoginViewController";
    // The height of the image-code row while it is shown.
    static constexpr double codeRowHeight = 55;

    MMLoginViewController();
    static std::shared_ptr<MMLoginViewController> create();
    // The screen's interface file.
    static void registerInterface();

    // Called with KSMMApp's login state after the screen has popped itself: true after a login,
    // false when the user went back without one.
    std::function<void(bool isLogin)> callBack;

    std::weak_ptr<UITextField> userNameTextField;
    std::weak_ptr<UITextField> passwordTextField;
    std::weak_ptr<UITextField> verCodeTextField;
    std::weak_ptr<UIView> verCodeBackView;
    std::weak_ptr<NSLayoutConstraint> verBackConstraint;
    std::weak_ptr<UIButton> verCodeButton;
    std::weak_ptr<UIButton> loginButton;
    std::weak_ptr<UIButton> lossPasswordButton;
    std::weak_ptr<UIButton> registButton;
    std::weak_ptr<UIButton> qqButton;
    std::weak_ptr<NSLayoutConstraint> qqbuttonCenterX;
    std::weak_ptr<UIButton> wxButton;
    std::weak_ptr<NSLayoutConstraint> wxbuttonWidth;
    // The navigation bar's "注册" button.
    std::shared_ptr<UIButton> rightButton;
    const std::shared_ptr<MMLoginViewModel> viewModel;

    // Pops the screen and then calls back with the login state: the end of every way out.
    void finishWithLoginState();
    // The back action leaves without a login.
    void popBack() override;

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // A touch outside the fields ends editing.
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
};

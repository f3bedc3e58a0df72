#pragma once

#include <memory>

#include "app/Class/Accound/Regist/RegistScreen.h"

class MMPhoneRegistViewModel;
class NSLayoutConstraint;
class UIButton;
class UITextField;
class UIView;

// The phone registration: a mobile number, a password, the SMS code sent to the number and an
// image code when the server asks for one; also QQ and WeChat sign-in and the user agreement.
// Made from the interface file "MMPhoneRegistViewController" and pushed by the login screen, which
// stays below it: the "登录" bar button and the end of a registration go back to it.
class MMPhoneRegistViewController : public RegistScreen {
public:
    static constexpr const char* interfaceName = "MMPhoneRegistViewController";

    MMPhoneRegistViewController();
    static std::shared_ptr<MMPhoneRegistViewController> create();
    static void registerInterface();

    const std::shared_ptr<MMPhoneRegistViewModel> viewModel;
    std::weak_ptr<UITextField> phoneTextField;
    std::weak_ptr<UITextField> passwordTextField;
    std::weak_ptr<UITextField> smsVerTextField;
    std::weak_ptr<UITextField> imageVerTextField;
    std::weak_ptr<UIButton> sendVerButton;
    std::weak_ptr<UIButton> imageVerButton;
    std::weak_ptr<UIButton> protocolButton;
    std::weak_ptr<NSLayoutConstraint> verBackHeight;
    std::weak_ptr<UIView> verBackView;
    std::weak_ptr<UIButton> registButton;
    std::weak_ptr<UIButton> qqbutton;
    std::weak_ptr<UIButton> wxbutton;
    std::weak_ptr<NSLayoutConstraint> qqbuttonCenterX;

    void setupTextFields() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

protected:
    RegistFormViewModel& formModel() const override;
};

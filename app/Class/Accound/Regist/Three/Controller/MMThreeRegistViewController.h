#pragma once

#include <memory>

#include "app/Class/Accound/Regist/RegistScreen.h"

class MMThreeRegistViewModel;
class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;
class UITextField;
class UIView;

// The sign-up after a QQ or WeChat sign-in whose account is not bound yet: the QQ or WeChat
// nickname and picture, a mobile number, its SMS code and an image code when the server asks.
// Made from the interface file "MMThreeRegistViewController"; the opener fills the model's
// identity before the screen loads.
class MMThreeRegistViewController : public RegistScreen {
public:
    static constexpr const char* interfaceName = "MMThreeRegistViewController";

    MMThreeRegistViewController();
    static void registerInterface();

    const std::shared_ptr<MMThreeRegistViewModel> viewModel;
    std::weak_ptr<UITextField> smsVerTextField;
    std::weak_ptr<UITextField> phoneTextField;
    std::weak_ptr<UIButton> registButton;
    std::weak_ptr<UILabel> userName;
    std::weak_ptr<UIImageView> userImageView;
    std::weak_ptr<UIButton> sendVerButton;
    std::weak_ptr<UIView> verCodeBackView;
    std::weak_ptr<UIButton> verImageButton;
    std::weak_ptr<UITextField> verImageTextField;
    std::weak_ptr<NSLayoutConstraint> verBackViewHeight;
    std::weak_ptr<UIButton> protocolButton;

    void setupTextFields() override;
    void viewDidLoad() override;

protected:
    RegistFormViewModel& formModel() const override;
};

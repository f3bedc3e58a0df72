#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Expand/MMBaseViewController.h"

class RegistFormViewModel;
class UIButton;

// What the two registration screens share: the navigation bar's "登录" button back to the login
// screen, the link to the user agreement, the place below the navigation bar on older systems and
// a touch outside the fields that ends editing. Each screen builds its fields (setupTextFields)
// and names its model.
class RegistScreen : public MMBaseViewController {
public:
    explicit RegistScreen(std::optional<std::string> nibName);

    // The navigation bar's "登录".
    std::shared_ptr<UIButton> rightButton;

    virtual void setupTextFields() = 0;
    virtual void setupRightButton();
    // Back to the login screen below, when there is one.
    virtual void backLogin();
    // The agreement link: the user agreement page.
    void protocalClick();

    void setupUI() override;
    void viewWillAppear(bool animated) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;

protected:
    virtual RegistFormViewModel& formModel() const = 0;
};

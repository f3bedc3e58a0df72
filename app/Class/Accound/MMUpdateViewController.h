#pragma once

#include <optional>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"

class UIButton;
class UINavigationController;
class UITextField;

// The last screen of the password flow: the new login password, typed twice, each field with an
// eye that shows or hides it. The server answers a save with a fresh login token, so the user is
// signed in afterwards; the flow then ends: back to the settings after a change, to the root after
// a recovery (the login screen's caller hears the new login state first). While the screen shows,
// the back swipe is off.
class MMUpdateViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMUpdateViewController";

    MMUpdateViewController();
    static void registerInterface();

    std::weak_ptr<UITextField> passwordTextFiield;
    std::weak_ptr<UITextField> verpasswordTextField;
    std::shared_ptr<UIButton> showPassword;
    std::shared_ptr<UIButton> showVerPw;
    // The account whose password changes; nothing is saved without it.
    std::optional<std::string> userName;
    std::weak_ptr<UIButton> doneButton;

    // Why the passwords may not be saved (the toast), or none: 6 to 20 characters, both the same.
    static std::optional<std::string> inputProblem(const std::string& password, const std::string& repeated);

    // The eyes inside the two fields.
    virtual void setupPasswordToggles();
    virtual void showPasswordClick();
    virtual void showVerPwClick();
    virtual void submitPassword();
    // Where a saved password leaves to, by the flow's mode.
    virtual void leaveFlow();

    void doneClick();

    void setupUI() override;
    void popBack() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;

private:
    void passwordDidSave(const JSON& data, const std::string& message);

    // The stack whose back swipe this screen turned off; it may have let go of the screen by the
    // time the screen disappears.
    std::weak_ptr<UINavigationController> swipeTurnedOff_;
};

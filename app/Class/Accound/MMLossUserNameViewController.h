#pragma once

#include <optional>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/UITextFieldDelegate.h"

class UIButton;
class UITextField;

// The first screen of the password flow: the account's user name (the signed-in user's, fixed,
// when somebody is signed in) and the characters of an image code. The server checks both and
// answers with the channels bound to the account; the flow goes on to the code screen, or offers
// to bind a phone or WeChat when neither is bound. Made from its interface file; the opener sets
// the title, which chooses the flow's mode (PasswordFlow.h).
class MMLossUserNameViewController : public MMBaseViewController, public UITextFieldDelegate {
public:
    static constexpr const char* interfaceName = "MMLossUserNameViewController";
    // The image-code type of the password flow.
    static constexpr int kImageCodeType = 3;

    MMLossUserNameViewController();
    static void registerInterface();

    std::weak_ptr<UIButton> verCodeButton;
    std::weak_ptr<UITextField> userNameTextField;
    std::weak_ptr<UIButton> nextButton;
    std::weak_ptr<UITextField> verCodeTextField;

    // Why the input may not be sent (the toast), or none: a user name of at least 4 characters and
    // an image code of exactly 4.
    static std::optional<std::string> inputProblem(const std::string& userName, const std::string& imageCode);

    // Sends the user name and the image code to the server.
    virtual void checkUserName();
    // The server's answer about the account: on to the code screen, or the binding prompt.
    virtual void handleCheckResult(const JSON& data);
    // A new image code.
    virtual void loadImageCode();

    void nextButtonClick();
    void verCodeButtonClick();

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // A single typed space does not go in; pasted text with spaces does.
    bool textFieldShouldChangeCharactersInRange(UITextField& field, NSRange range, const std::string& text) override;
};

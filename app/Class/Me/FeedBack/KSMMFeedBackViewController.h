#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Expand/MMBaseViewController.h"
#include "platform/rx/DisposeBag.h"

class UIButton;
class UILabel;
class UITextField;
class UITextView;

// The feedback "意见反馈": an opinion of at most 150 characters, a satisfaction degree (the chosen
// button is shown disabled), a mobile number and a QQ number, all required. A sent form toasts the
// server's message and the screen leaves 0.35 s later. Made with the plain initialiser or with
// the interface file "KSMMFeedBackViewController"; both load that file. No inputs.
class KSMMFeedBackViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "KSMMFeedBackViewController";
    static constexpr std::size_t maximumCharacters = 150;
    static constexpr double closeDelay = 0.35;

    KSMMFeedBackViewController();
    static void registerInterface();

    std::weak_ptr<UILabel> placeLabel;
    std::weak_ptr<UITextView> textView;
    std::weak_ptr<UITextField> phoneTextField;
    std::weak_ptr<UITextField> QQTextField;
    std::weak_ptr<UIButton> submitButton;
    // The satisfaction button chosen last; none until the user chooses.
    std::weak_ptr<UIButton> nextButton;
    // The satisfaction buttons, each tagged with its degree (filled by the interface file).
    std::vector<std::weak_ptr<UIButton>> degreeButtons;

    // Chooses the tapped satisfaction button.
    virtual void buttonClick(UIButton& button);
    // Checks the form and sends it: every tap that passes the checks sends one form, also while an
    // earlier one is on its way.
    void submitButtonClick();
    // The first message the form's check gives, or none when it may be sent.
    std::optional<std::string> formProblem() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;

private:
    void send();
    rx::DisposeBag bag_;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Error.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Variable.h"

class MMPhoneRegistAlertWindow;
class NSLayoutConstraint;
class UIButton;
class UIView;
class UIViewController;

// What the two registration forms share (the phone registration and the sign-up after a QQ or
// WeChat sign-in): the mobile number, the SMS code and the image code the server may ask for, the
// image-code row, the SMS request with its resend countdown, the register button's colour, the
// servers' refusals of the SMS and the registration requests and what each does, the result
// window, and the way back to the login screen.
//
// Every request goes as a guest. Subscriptions live in the model's own bag, so they end with it
// (and with the screen that owns it); taps and replies hold the model weakly.
class RegistFormViewModel : public std::enable_shared_from_this<RegistFormViewModel> {
public:
    // The image code asked for by registration forms, and the SMS code type of a registration.
    static constexpr int kRegistImageCodeType = 1;
    static constexpr int kRegistCodeType = 53;
    // Refusals the forms answer with a window of their own or a new image code.
    static constexpr std::int64_t kStatusImageCodeNeeded = -200025;
    static constexpr std::int64_t kStatusContactService = -200015;
    static constexpr std::int64_t kStatusCodeLimit = -200006;
    static constexpr std::int64_t kStatusAlreadyRegistered = -200010;
    // The height of the image-code row while it is shown.
    static constexpr double codeRowHeight = 55;

    virtual ~RegistFormViewModel() = default;

    rx::Variable<bool> isNeedLoginCode { false };
    rx::Variable<std::string> userName { std::string() };
    rx::Variable<std::string> imageVerCode { std::string() };
    rx::Variable<std::string> phoneVerCode { std::string() };
    // The result window while it counts down.
    std::shared_ptr<MMPhoneRegistAlertWindow> success;

    // 11 characters beginning with "1".
    static bool isMobileNumber(const std::string& number);
    // The number has 11 characters (its first digit is checked on sending), the image code 4
    // characters unless none is needed, and the SMS code 6 characters.
    static bool codesComplete(const std::string& number, const std::string& imageCode, const std::string& smsCode,
        bool needsImageCode);
    // Why the SMS request may not go yet (the toast), or none.
    static std::optional<std::string> smsRequestProblem(const std::string& number, const std::string& imageCode,
        bool needsImageCode);

    // Asks whether the server wants an image code; its answer shows or hides the row, a failure
    // changes nothing.
    void requestNeedCode();
    void applyNeedCode(const JSON& data);
    // A new image code (tap on its picture).
    void getImageCode();
    // The SMS code for the typed number; 60 seconds of countdown on the send button after success.
    void sendPhoneCode();
    // The result window; its end calls successWindowDidEnd.
    void showSuccessWindow();
    // Back to the login screen below, when there is one.
    void backLogin();

protected:
    // The screen's parts the shared steps act on; any may be missing.
    struct FormParts {
        std::shared_ptr<UIViewController> screen;
        std::shared_ptr<UIButton> sendVerButton;
        std::shared_ptr<UIButton> imageVerButton;
        std::shared_ptr<UIButton> registButton;
        std::shared_ptr<UIView> codeRow;
        std::shared_ptr<NSLayoutConstraint> codeRowHeight;
    };
    virtual FormParts formParts() const = 0;
    // The result window has counted down and gone.
    virtual void successWindowDidEnd() = 0;

    // The shared bindings: the image-code row follows isNeedLoginCode, the send button sends the
    // SMS code and the picture fetches a new image code.
    void bindFormParts();
    // Enables the register button, in theme blue, or disables it in grey.
    void paintRegistButton(bool enabled) const;
    // The registration request failed: -200015 offers customer service, -200010 offers the login
    // screen, anything else is a toast.
    void registDidFail(const Error& error, const std::string& message);
    // Asks whether to contact customer service about the message; true when the user chose so.
    bool showContactAlert(const std::string& message);
    std::shared_ptr<UIViewController> screen() const;

    rx::DisposeBag bag_;

private:
    void smsCodeDidSend(const std::string& message);
    void smsCodeDidFail(const Error& error, const std::string& message);
    void offerLogin(const std::string& message);
    void setCodeRowVisible(bool visible) const;
};

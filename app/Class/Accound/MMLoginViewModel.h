#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Error.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/Variable.h"

class MMLoginViewController;
class PartnerSignIn;
class UIView;

// The state and the work of the login screen: the typed name, password and image code (bound
// both ways to the fields), whether the server wants the image code, the checks before sending,
// the RSA-encrypted login request and what its reply does to the session and the screen.
//
// Every request is sent as a guest (empty token, guest signature). Closures hold the model weakly.
class MMLoginViewModel : public std::enable_shared_from_this<MMLoginViewModel> {
public:
    static std::shared_ptr<MMLoginViewModel> create();

    // The server asks for a login after a failure with this status to offer customer service.
    static constexpr int kStatusContactService = -200020;
    // The image-code type of the login.
    static constexpr int kLoginImageCodeType = 2;

    std::weak_ptr<MMLoginViewController> vc;
    rx::Variable<bool> isNeedLoginCode { false };
    rx::Variable<std::string> userName { std::string() };
    // Plain text, only ever sent encrypted.
    rx::Variable<std::string> password { std::string() };
    rx::Variable<std::string> verCode { std::string() };
    // QQ and WeChat sign-in from this screen; made with the model.
    std::shared_ptr<PartnerSignIn> partnerSignIn;

    // What stops a login before anything is sent, in the order the screen checks: the toast to
    // show, or none when the input may go.
    static std::optional<std::string> inputProblem(const std::string& userName, const std::string& password,
        const std::string& verCode, bool needsCode);

    // Binds the fields, the code row and the screen's buttons.
    void bindView();
    // Asks whether the server wants an image code; a failure changes nothing.
    void requestNeedCode();
    void loginTapped();
    void userLogin();
    void getImageCode();
    void applyNeedCode(const JSON& data);
    void loginDidSucceed(const JSON& data);
    void loginDidFail(const Error& error, const std::string& message);
    void openPhoneRegist();
    void openLostPassword();
    // QQ and WeChat sign-in: a bound account signs in and leaves the screen as a password login
    // does; a new one goes on to the sign-up screen.
    void qqLogin();
    void wechatLogin();

private:
    std::shared_ptr<UIView> screenView() const;
    void endEditing() const;
    void showMessage(const std::string& text) const;
    // Puts a server code image on the code button; a text that is not strict base64 of an image
    // leaves the old one.
    void showCodeImage(const JSON& codeImage) const;
    void showCodeRow(bool shown) const;
};

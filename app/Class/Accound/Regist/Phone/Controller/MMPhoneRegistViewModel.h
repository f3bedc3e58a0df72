#pragma once

#include <memory>
#include <string>

#include "app/Class/Accound/Regist/RegistFormViewModel.h"

class MMPhoneRegistViewController;
class PartnerSignIn;

// The phone registration's state and work: the mobile number, the password (plain text, only ever
// sent RSA-encrypted), the SMS code and the image code, the register button that is enabled only
// for complete input, and the registration request. A registration does not sign the user in:
// the result window counts down and the user returns to the login screen. The screen also offers
// QQ and WeChat sign-in, whose success ends the login screen's flow.
class MMPhoneRegistViewModel final : public RegistFormViewModel {
public:
    static std::shared_ptr<MMPhoneRegistViewModel> create();

    std::weak_ptr<MMPhoneRegistViewController> vc;
    rx::Variable<std::string> password { std::string() };
    // QQ and WeChat sign-in from this screen; made with the model.
    std::shared_ptr<PartnerSignIn> partnerSignIn;

    // Whether the register button is enabled: the shared code rules and a password of 6 to 20
    // characters.
    static bool validateRegistInput(const std::string& number, const std::string& password,
        const std::string& imageCode, const std::string& smsCode, bool needsImageCode);

    // Binds the fields, the register button's state, the taps and the image-code row.
    void bind();
    void userReg();
    // A QQ or WeChat sign-in stored its token: the login screen's caller hears the login state and
    // the stack returns to its root (nothing without a login screen on the stack).
    void finishPartnerLogin();

protected:
    FormParts formParts() const override;
    void successWindowDidEnd() override;

private:
    std::shared_ptr<MMPhoneRegistViewModel> sharedModel();
    // The partner login failed: -200020 offers customer service, anything else is a toast.
    void partnerLoginDidFail(const Error& error, const std::string& message);
    void registDidSucceed();
};

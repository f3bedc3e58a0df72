#pragma once

#include <memory>
#include <string>

#include "app/Class/Accound/Regist/RegistFormViewModel.h"

class MMPhoneRegistViewController;

// The phone registration's state and work: the mobile number, the password (plain text, only ever
// sent RSA-encrypted), the SMS code and the image code, the register button that is enabled only
// for complete input, and the registration request. A registration does not sign the user in:
// the result window counts down and the user returns to the login screen.
class MMPhoneRegistViewModel final : public RegistFormViewModel {
public:
    static std::shared_ptr<MMPhoneRegistViewModel> create();

    std::weak_ptr<MMPhoneRegistViewController> vc;
    rx::Variable<std::string> password { std::string() };

    // Whether the register button is enabled: the shared code rules and a password of 6 to 20
    // characters.
    static bool validateRegistInput(const std::string& number, const std::string& password,
        const std::string& imageCode, const std::string& smsCode, bool needsImageCode);

    // Binds the fields, the register button's state, the taps and the image-code row.
    void bind();
    void userReg();

protected:
    FormParts formParts() const override;
    void successWindowDidEnd() override;

private:
    std::shared_ptr<MMPhoneRegistViewModel> sharedModel();
    void registDidSucceed();
};

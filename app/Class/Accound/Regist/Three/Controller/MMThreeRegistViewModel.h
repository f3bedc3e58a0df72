#pragma once

#include <memory>
#include <string>

#include "app/Class/Accound/Regist/RegistFormViewModel.h"

class MMThreeRegistViewController;

// The sign-up after a QQ or WeChat sign-in whose account is not bound yet: the QQ or WeChat
// identity (set by the opener) with a mobile number, its SMS code and, when the server asks, an
// image code make a new account bound to that identity. The server answers with a login token:
// the user is signed in, the result window counts down and the login screen's flow ends.
class MMThreeRegistViewModel final : public RegistFormViewModel {
public:
    static std::shared_ptr<MMThreeRegistViewModel> create();

    std::weak_ptr<MMThreeRegistViewController> vc;
    // "qq" or "wx", sent as the login type.
    std::string type = "qq";
    rx::Variable<std::string> loginThirdId { std::string() };
    rx::Variable<std::string> accessToken { std::string() };
    rx::Variable<std::string> nick { std::string() };
    // The address of the QQ or WeChat picture.
    rx::Variable<std::string> image { std::string() };

    // Whether the register button is enabled (the shared code rules).
    static bool validateRegistInput(const std::string& number, const std::string& imageCode, const std::string& smsCode,
        bool needsImageCode);

    void bind();
    void userReg();
    // Hands the login state to the login screen's caller and returns to the root.
    void finishRegist();

protected:
    FormParts formParts() const override;
    void successWindowDidEnd() override;

private:
    std::shared_ptr<MMThreeRegistViewModel> sharedModel();
    void registDidSucceed(const JSON& data);
};

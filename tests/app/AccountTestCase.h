#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/JSON.h"
#include "tests/app/ConfirmWindowTestCase.h"

class MMLoginViewController;
class UIButton;
class UITextField;
class UIViewController;

// The server's RSA key pair for the account tests: the app gets the public half through its
// settings, the tests decrypt what the app sent.
class ServerKey {
public:
    ServerKey();
    ~ServerKey();
    std::string publicKeyText() const;
    // The password inside a form value (percent-escaped base64 of one block).
    std::string decrypt(const std::string& escaped) const;

private:
    struct Key;
    std::unique_ptr<Key> key_;
};

// The headless app with the account screens registered, the server's key in the settings, the
// need-code questions answered "no" and helpers to type, tap and wait as a user does. Replies travel
// through real sockets, so tests wait for them (waitUntil, settleReplies).
class AccountTestCase : public ConfirmWindowTestCase {
public:
    static constexpr const char* loginNeedCodePath = "/api/User/isNeedCodeForLogin";
    static constexpr const char* registNeedCodePath = "/api/User/isNeedCodeForReg";
    static constexpr const char* imageCodePath = "/api/User/getImageCode";
    static constexpr const char* smsCodePath = "/api/User/sendPhoneCode";
    static constexpr const char* weChatCodePath = "/api/User/sendWechatCode";

protected:
    void SetUp() override;

    static const ServerKey& serverKey();
    // Base64 of a small PNG, as the server sends image codes.
    static std::string codeImageText();
    // The reply of a need-code question.
    static JSON needCode(bool needed, const std::string& image = "");
    static JSON ok(const JSON& data = JSON::missing());
    static JSON refusal(int status, const std::string& message);

    // A screen titled "来源" as the stack's root, then the login screen pushed over it as a login
    // gate does (its answers go to `answers`); returns the login screen.
    std::shared_ptr<MMLoginViewController> openLogin();
    // Pushes `screen` on the visible stack and lets it load.
    void push(const std::shared_ptr<UIViewController>& screen);

    void type(const std::weak_ptr<UITextField>& field, const std::string& text);
    void tap(const std::weak_ptr<UIButton>& button);
    // A few turns of the loop, so that replies in flight land.
    void settleReplies();
    // Waits until `path` has received `count` requests, then lets the replies land.
    bool waitForRequests(const std::string& path, std::size_t count = 1);
    // The form value of the last request to `path` ("<none>" without one).
    std::string lastFormValue(const std::string& path, const std::string& key) const;
    // The analytics events logged so far, after the global queue has handed them on.
    std::vector<std::string> analyticsEvents() const;

    // What the login screen's callBack received.
    std::vector<bool> answers;
};

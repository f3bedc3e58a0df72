#pragma once

#include <functional>
#include <memory>
#include <string>

class UIViewController;

// The login gate of every action that needs a user. Callers pass closures that hold their owner
// weakly: the login screen may outlive the screen that opened it.

// Shows the login screen from `from` and hands its answer (the login state once the screen is
// left) to `answer`.
void showLoginScreen(const std::shared_ptr<UIViewController>& from, std::function<void(bool isLogin)> answer);

// Runs `step` at once when a user is logged in. Otherwise shows the login screen and runs `step`
// after a login, or toasts `refusedText` on from's view when the user leaves without one.
void runAfterLogin(const std::shared_ptr<UIViewController>& from, std::function<void()> step,
    const std::string& refusedText = "请登录");

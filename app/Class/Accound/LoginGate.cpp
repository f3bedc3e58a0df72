#include "app/Class/Accound/LoginGate.h"

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/HUDHelpers.h"

void showLoginScreen(const std::shared_ptr<UIViewController>& from, std::function<void(bool isLogin)> answer)
{
    if (!from)
        return;
    auto login = MMLoginViewController::create();
    login->callBack = std::move(answer);
    from->show(login, nullptr);
}

void runAfterLogin(const std::shared_ptr<UIViewController>& from, std::function<void()> step,
    const std::string& refusedText)
{
    if (KSMMApp::shared().isLogin.value()) {
        step();
        return;
    }
    std::weak_ptr<UIViewController> weakFrom = from;
    showLoginScreen(from, [weakFrom, step = std::move(step), refusedText](bool isLogin) {
        if (isLogin) {
            step();
            return;
        }
        auto screen = weakFrom.lock();
        if (auto view = screen ? screen->viewIfLoaded() : nullptr)
            showMessage(*view, refusedText, 1.0);
    });
}

#include "app/Class/Accound/LoginFlowReturn.h"

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/ui/UINavigationController.h"

std::shared_ptr<MMLoginViewController> firstLoginScreen(const std::shared_ptr<UINavigationController>& navigation)
{
    if (!navigation)
        return nullptr;
    for (const auto& screen : navigation->viewControllers()) {
        if (auto login = std::dynamic_pointer_cast<MMLoginViewController>(screen))
            return login;
    }
    return nullptr;
}

void popToLoginScreen(const std::shared_ptr<UINavigationController>& navigation)
{
    if (auto login = firstLoginScreen(navigation))
        navigation->popToViewController(login, true);
}

void finishLoginFlow(const std::shared_ptr<UINavigationController>& navigation, WithoutLoginScreen without)
{
    if (!navigation)
        return;
    auto login = firstLoginScreen(navigation);
    if (!login && without == WithoutLoginScreen::stay)
        return;
    if (login && login->callBack) {
        // The answer may drop the last reference to the callback's owner.
        const auto answer = login->callBack;
        answer(KSMMApp::shared().isLogin.value());
    }
    navigation->popToRootViewControllerAnimated(true);
}

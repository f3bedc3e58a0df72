#pragma once

#include <memory>
#include <string>

#include "app/Class/Me/Me/MMMeViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIView.h"
#include "tests/app/MeTestCase.h"

// The launched app with a logged-in user, for the applications and certification screens: they
// are pushed on the Me tab's stack (so the tab bar is the key window's root), and the service's
// replies for the account data and the certification are small canonical ones.
class ApplyTestCase : public MeTestCase {
protected:
    static constexpr const char* applyInfoPath = "/api/UserCenter/WithdrawApplyInfo";
    static constexpr const char* certifyStatusPath = "/api/UserCenter/getApplyCertifyStatus";
    static constexpr const char* applyCertifyPath = "/api/UserCenter/userApplyCertify";
    static constexpr const char* certifyStatePath = "/api/UserCenter/getZMCertifyState";
    static constexpr const char* uploadPath = "/api/UserCenter/uploadImage";
    static constexpr const char* zmcertAddPath = "/api/UserCenter/zmcertAdd";
    static constexpr const char* zmcertQueryPath = "/api/UserCenter/zmcertQuery";
    static constexpr const char* accountName = "张三";
    static constexpr const char* idNumber = "3301**********1234";

    void SetUp() override
    {
        MeTestCase::SetUp();
        logIn();
        routeData(applyInfoPath, applyInfo(JSON::array()));
    }

    // One row of the account list: type 1 Alipay, 2 bank card, with the number as the server masks it.
    static JSON account(const JSON& type, const std::string& number)
    {
        return JSON::object({ { "type", type }, { "accountNumberM", number } });
    }
    static JSON applyInfo(const JSON& accounts)
    {
        return JSON::object({ { "accountName", accountName }, { "idNo", idNumber }, { "accountList", accounts } });
    }
    static JSON alipayAndCard()
    {
        return JSON::array({ account(1, "138****0000"), account(2, "6222 **** **** 1234") });
    }

    // Opens the Me tab (launching the app the first time) and pushes `screen` on its stack in
    // place of whatever was pushed before; pumped, with the replies of its first requests in.
    template <class Screen>
    std::shared_ptr<Screen> push(std::shared_ptr<Screen> screen)
    {
        auto me = tabBarController() ? meScreen() : openMeTab();
        me->navigationController()->popToRootViewControllerAnimated(false);
        me->navigationController()->pushViewController(screen, false);
        settle();
        return screen;
    }

    template <class Screen>
    std::shared_ptr<Screen> top() const
    {
        return std::dynamic_pointer_cast<Screen>(topScreen());
    }

    // Pops until `screen` is on top again; pumped.
    void backTo(const std::shared_ptr<UIViewController>& screen)
    {
        while (topScreen() != screen && navigationStack().size() > 1)
            visibleNavigationController()->popViewControllerAnimated(false);
        settle();
    }

    bool tap(const std::weak_ptr<UIView>& view)
    {
        auto shown = view.lock();
        return shown && driver->tap(*shown);
    }
};

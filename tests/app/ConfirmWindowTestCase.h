#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Class/Alert/AlertModule.h"
#include "app/Class/Alert/MMLoginAlertView.h"
#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UIButton.h"
#include "tests/support/AppHarness.h"
#include "tests/support/QueuedSteps.h"

// The headless app with a key window, for code that waits in a confirm window. The user's answers
// are queued as steps: each time a waiting window has nothing left to do, the next step is played
// (a tap on the front window's button, a tap outside its card, time passing).
class ConfirmWindowTestCase : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        registerAlertModule();
        driver->makeKeyWindow();
        RunLoop::setIdleInNestedRunHandler([this] { return playNextStep(steps, "a confirm window"); });
    }
    void TearDown() override
    {
        expectEveryStepPlayed(steps);
        AppHarness::TearDown();
    }

    void then(std::function<void()> step) { steps.push_back(std::move(step)); }

    // The windows wait in a nested run, where nothing lays them out: the steps do, as the host
    // does before it draws.
    // The confirm window in front of the others, if one is up.
    std::shared_ptr<MMLoginAlertWindow> frontWindow() const { return driver->find<MMLoginAlertWindow>(); }
    std::shared_ptr<UIButton> doneButtonOfFront() const { return frontWindow()->alert->doneButton.lock(); }
    std::shared_ptr<UIButton> cancelButtonOfFront() const { return frontWindow()->alert->cancelButton.lock(); }

    std::function<void()> tapDone()
    {
        return [this] {
            driver->layout();
            EXPECT_TRUE(driver->tap(*doneButtonOfFront()));
        };
    }
    std::function<void()> tapCancel()
    {
        return [this] {
            driver->layout();
            EXPECT_TRUE(driver->tap(*cancelButtonOfFront()));
        };
    }
    // The desktop's back key (Escape).
    std::function<void()> pressEscape()
    {
        return [this] { EXPECT_TRUE(driver->pressEscape()); };
    }
    // A tap on the dimmed area above the card.
    std::function<void()> tapOutside()
    {
        return [this] {
            driver->layout();
            driver->tap(CGPoint { 20, 40 });
        };
    }

    QueuedSteps steps;
    std::vector<std::string> log;
};

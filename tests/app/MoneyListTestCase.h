#pragma once

#include <memory>
#include <string>

#include "app/Class/Alert/MoneyList/MMMoneyListButtonView.h"
#include "app/Class/Alert/MoneyList/MMMoneyListButtonWindow.h"
#include "app/Class/Alert/MoneyList/MMMoneyListFilterView.h"
#include "app/Class/Alert/MoneyList/MMMoneyListFilterWindow.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "tests/app/ConfirmWindowTestCase.h"
#include "tests/foundation/TemporaryFolder.h"

// The headless app on a known day for the date windows: the manual clock stands at 5 February
// 2018, 10:30 in China's time zone, so one month back is 2018/01/05. Choices in the blocking
// time-range window are queued as steps (then(...)), as the confirm window's answers are.
class MoneyListTestCase : public ConfirmWindowTestCase {
protected:
    // 2018-02-05 10:30:00 +08:00.
    static constexpr double today = 1'517'797'800.0;
    static constexpr double day = 24 * 60 * 60;

    MoneyListTestCase() { clock = std::make_shared<ManualClock>(today); }

    // The date-range window as every opener makes it, laid out.
    std::shared_ptr<MMMoneyListFilterWindow> openFilterWindow()
    {
        auto window = UIView::make<MMMoneyListFilterWindow>(UIScreen::main().bounds());
        pump();
        return window;
    }

    // The time-range window in front, if one is up.
    std::shared_ptr<MMMoneyListButtonWindow> buttonWindow() const { return driver->find<MMMoneyListButtonWindow>(); }

    // A step that taps the preset with this title in the time-range window.
    std::function<void()> pickPreset(const std::string& title)
    {
        return [this, title] {
            driver->layout();
            auto window = buttonWindow();
            ASSERT_TRUE(window);
            for (const auto& weak : { window->backView->b1, window->backView->b2, window->backView->b3, window->backView->b4 }) {
                auto button = weak.lock();
                if (button && button->currentTitle() == title) {
                    EXPECT_TRUE(driver->tap(*button));
                    return;
                }
            }
            ADD_FAILURE() << "no preset " << title;
        };
    }

    // Chooses a preset in the date-range window through its period button.
    void choosePreset(MMMoneyListFilterWindow& window, const std::string& title)
    {
        then(pickPreset(title));
        ASSERT_TRUE(driver->tap(*window.filterView->moneyButton.lock()));
        pump();
    }

    static std::string titleOf(const std::weak_ptr<UIButton>& button)
    {
        auto shown = button.lock();
        return shown ? shown->currentTitle().value_or("") : "";
    }

    ScopedEnvironmentVariable chinaTime_ { "TZ", std::string("CST-8") };
};

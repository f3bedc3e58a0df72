#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIApplication.h"
#include "tests/app/WalletTestCase.h"

namespace {

class BankChooserTests : public WalletTestCase {
protected:
    void SetUp() override
    {
        WalletTestCase::SetUp();
        showOrigin();
    }

    std::shared_ptr<KSMMUserIInfoChooseBankView> open(const std::string& key)
    {
        chooser = KSMMUserIInfoChooseBankView::show(key);
        chooser->tableView->callBack = [this](const JSON& bank) { chosen.push_back(bank); };
        chooser->hideCallBack = [this] { events.push_back(chooser->isHidden() ? "hide after hidden" : "hide before hidden"); };
        return chooser;
    }

    std::shared_ptr<KSMMUserIInfoChooseBankView> chooser;
    std::vector<JSON> chosen;
    std::vector<std::string> events;
};

// Tests opening: the window dims the screen above the app, waits for the banks under its HUD, then
// lists them with the passed key ticked; an empty key or an unknown one ticks nothing.
TEST_F(BankChooserTests, ListsTheBanksWithTheChosenOneTicked)
{
    struct Case {
        std::string key;
        std::vector<std::string> rows;
    };
    const Case cases[] {
        { "2", { "中国工商银行", "中国农业银行 ✓", "中国银行" } },
        { "", { "中国工商银行", "中国农业银行", "中国银行" } },
        { "9", { "中国工商银行", "中国农业银行", "中国银行" } },
    };
    for (const auto& testCase : cases) {
        open(testCase.key);
        EXPECT_FALSE(chooser->isHidden());
        EXPECT_FALSE(chooser->isKeyWindow());
        EXPECT_GE(chooser->windowLevel(), UIWindowLevelAlert);
        EXPECT_EQ(visibleLoadingText(), "请稍等...");
        ASSERT_EQ(bankChooser(), chooser);
        EXPECT_FALSE(visibleLoadingText());
        EXPECT_EQ(chooserRows(*chooser), testCase.rows) << testCase.key;
        chooser->setHidden(true);
        chooser.reset();
        pump();
    }
    EXPECT_EQ(server.requestsTo(bankListPath).size(), 3u);
}

// Tests a choice: the whole row goes to the callback, the window stays and the tick does not move;
// the opener that lets the window go takes it off the screen.
TEST_F(BankChooserTests, ChoiceGoesToTheOpenerAndTheWindowStays)
{
    open("1");
    chooseBank(2);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.front(), bank("3", "中国银行"));
    EXPECT_FALSE(chooser->isHidden());
    EXPECT_EQ(chooserRows(*chooser), (std::vector<std::string> { "中国工商银行 ✓", "中国农业银行", "中国银行" }));
    EXPECT_TRUE(events.empty());
    std::weak_ptr<KSMMUserIInfoChooseBankView> released = chooser;
    KSMMUserIInfoChooseBankView::letGo(chooser);
    pump();
    EXPECT_FALSE(chooser);
    EXPECT_TRUE(released.expired());
    EXPECT_FALSE(driver->find<KSMMUserIInfoChooseBankView>());
}

// Tests closing without a choice: the close button calls hideCallBack before hiding; a touch on the
// dimmed area hides first; a touch on the title bar away from the button does nothing.
TEST_F(BankChooserTests, ClosingWithoutAChoice)
{
    open("");
    bankChooser();
    driver->tap(CGPoint { 60, chooser->titleView->frame().origin.y + 25 });
    EXPECT_FALSE(chooser->isHidden());
    driver->tap(CGPoint { 100, 100 });
    EXPECT_TRUE(chooser->isHidden());
    open("");
    bankChooser();
    chooser->exitClick();
    EXPECT_TRUE(chooser->isHidden());
    EXPECT_EQ(events, (std::vector<std::string> { "hide after hidden", "hide before hidden" }));
    EXPECT_TRUE(chosen.empty());
}

// Tests a failed bank list: the message shows on the window for a second over an empty list, and
// the window stays until closed.
TEST_F(BankChooserTests, FailedListShowsTheMessage)
{
    routeFailure(bankListPath, "银行列表获取失败");
    open("1");
    bankChooser();
    EXPECT_EQ(visibleToastText(), "银行列表获取失败");
    EXPECT_EQ(chooser->tableView->numberOfRowsInSection(0), 0);
    EXPECT_FALSE(chooser->isHidden());
}

} // namespace

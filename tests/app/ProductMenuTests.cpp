#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/Class/Alert/MMProductMenuViewController.h"
#include "app/Class/Alert/MMProductMenuWindow.h"
#include "app/Class/Buy/ProductScreenHelpers.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIStackView.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/ProductActionsTestCase.h"

namespace {

class ProductMenuTests : public ProductActionsTestCase {
protected:
    void SetUp() override
    {
        ProductActionsTestCase::SetUp();
        driver->makeKeyWindow();
    }

    static std::vector<std::string> buttonTitles(const MMProductMenuWindow& window)
    {
        std::vector<std::string> titles;
        for (const auto& view : window.product->stackView.lock()->arrangedSubviews()) {
            auto button = std::dynamic_pointer_cast<UIButton>(view);
            titles.push_back(button->titleForState(UIControlState::Normal).value_or("") + " "
                + std::to_string(button->tag()));
        }
        return titles;
    }
};

// Tests which buttons a product gets, always in the order of their actions: none of the five flags
// gives no window, the picture entry also needs a picture, and a window may have no buttons.
TEST_F(ProductMenuTests, FlagsDecideTheButtons)
{
    const auto allFlags = goodsRow(1);
    struct Case {
        const char* name;
        JSON product;
        bool window;
        std::vector<std::string> titles;
    };
    const std::vector<Case> cases {
        { "no flags", JSON::object({ { "images", "a.png" } }), false, {} },
        { "all flags", allFlags, true, { "找相似 1", "收藏 2", "加入购物车 3", "查看大图 4", "立即购买 5" } },
        { "picture flag without picture", JSON::object({ { "isShowPicture", true }, { "images", "" } }), true, {} },
        { "picture without flag", JSON::object({ { "isShowBuy", "1" }, { "images", "a.png" } }), true, { "立即购买 5" } },
        { "similar-goods menu", JSON::object({ { "isShowFavorite", 1 }, { "isShowPicture", 1 }, { "images", "a.png" } }),
            true, { "收藏 2", "查看大图 4" } },
    };
    for (const auto& menu : cases) {
        SCOPED_TRACE(menu.name);
        auto window = MMProductMenuWindow::show(menu.product, false, 100, 120);
        ASSERT_EQ(window != nullptr, menu.window);
        if (!window)
            continue;
        EXPECT_FALSE(window->isHidden());
        EXPECT_FALSE(window->isKeyWindow());
        EXPECT_EQ(window->windowLevel(), UIWindowLevelAlert);
        EXPECT_EQ(buttonTitles(*window), menu.titles);
        window->setHidden(true);
    }
}

// Tests that the panel covers the pressed row, and leaves 10 points of a game-account row uncovered.
TEST_F(ProductMenuTests, PanelSitsOverThePressedRow)
{
    for (const bool isAccountList : { false, true }) {
        auto window = MMProductMenuWindow::show(goodsRow(1), isAccountList, 200, 120);
        driver->layout();
        EXPECT_EQ(window->product->backTop.lock()->constant(), isAccountList ? 210 : 200);
        EXPECT_EQ(window->product->backHeight.lock()->constant(), isAccountList ? 110 : 120);
        EXPECT_EQ(window->product->backView.lock()->frame().origin.y, isAccountList ? 210 : 200);
        window->setHidden(true);
    }
}

// Tests the caller's wait: a button hides the window, ends the nested run and reports its action
// once before the wait returns; a touch outside the panel ends it without a report.
TEST_F(ProductMenuTests, AnswersEndTheCallersWait)
{
    struct Case {
        const char* name;
        std::function<void(MMProductMenuWindow&)> answer;
        std::vector<int> reported;
    };
    const std::vector<Case> cases {
        { "cart button", [this](MMProductMenuWindow& window) {
             auto button = window.product->stackView.lock()->arrangedSubviews().at(2);
             EXPECT_TRUE(driver->tap(*button));
         },
            { 3 } },
        { "touch outside", [this](MMProductMenuWindow&) { driver->tap(CGPoint { 180, 600 }); }, {} },
    };
    for (const auto& answer : cases) {
        SCOPED_TRACE(answer.name);
        std::vector<int> reported;
        auto window = MMProductMenuWindow::show(goodsRow(1), false, 200, 120);
        window->callBack = [&](int action) { reported.push_back(action); };
        then([&] {
            driver->layout();
            answer.answer(*window);
        });
        window->runloop.run();
        EXPECT_EQ(reported, answer.reported);
        EXPECT_TRUE(window->isHidden());
        EXPECT_TRUE(steps.empty());
    }
}

// Tests the product screens' navigation-bar rows (five, cart first and customer service last) and
// that the list helper keeps the JSON values and their order.
TEST_F(ProductMenuTests, RightMenuRowsAreFixed)
{
    const auto rows = productRightMenuItems();
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<std::pair<std::string, std::string>> expected {
        { "购物车", "car" }, { "我要买", "buy" }, { "我要卖", "sell" }, { "我的KS", "me" }, { "联系客服", "custom_b" }
    };
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(rows[index].at("title"), expected[index].first);
        EXPECT_EQ(rows[index].at("image"), expected[index].second);
    }
    EXPECT_TRUE(jsonObjectArray({}).empty());
    const auto values = jsonObjectArray({ JSON("a"), JSON(2) });
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(std::any_cast<JSON>(values[0]), JSON("a"));
    EXPECT_EQ(std::any_cast<JSON>(values[1]), JSON(2));
}

} // namespace

/*
 * Checks that the screens reached from a goods list are released once navigation pops back to the
 * root. The test keeps only weak pointers to each screen, window, view model and table it walks
 * through, then pops, advances time and settles replies, and expects every pointer to have
 * expired. The fixture routes every request the walk makes, so each screen loads its data
 * normally.
 */
#include <initializer_list>
#include <memory>
#include <vector>

#include "app/Class/Alert/MMProductMenuViewController.h"
#include "app/Class/Alert/MMProductMenuWindow.h"
#include "app/Class/Buy/MMProductListTableView.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Buy/MMProductSimilaViewController.h"
#include "app/Class/Buy/MMProductSimilarTableView.h"
#include "app/Class/Buy/MMProductSimilarViewModel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIStackView.h"
#include "tests/app/ProductActionsTestCase.h"

namespace {

// Before each test, the goods list answers with 20 rows and totalPage 3, and the other endpoints
// answer with empty objects or arrays.
class ScreenLifetimeTests : public ProductActionsTestCase {
protected:
    void SetUp() override
    {
        ProductActionsTestCase::SetUp();
        routePickers();
        routeData(goodsListPath, JSON::object({ { "list", goodsRows(20) }, { "totalPage", 3 } }));
        routeData(commodityInfoPath, productRecord(JSON::array(), JSON::array()));
        routeData(advertsPath, JSON::object());
        routeData(retailPath, JSON::object());
    }
};

// Tests that the screens of a walk through a goods list (scrolled, a row's menu, similar goods
// from it) are freed with everything they own once the user is back at the first screen: no
// closure, subscription or window keeps a screen, its view model or its table alive.
TEST_F(ScreenLifetimeTests, ScreensOfAWalkAreFreedBackAtTheStart)
{
    auto origin = std::make_shared<UIViewController>();
    origin->setTitle("我要买");
    auto navigation = showScreen(origin);
    // Holding only weak pointers means collecting the parts does not itself keep them alive.
    std::vector<std::weak_ptr<void>> walked;
    {
        auto list = std::make_shared<MMProductListViewController>();
        auto& model = *list->viewModel;
        model.gameName.setValue(JSON::object({ { "id", "1" }, { "name", "剑影江湖" } }));
        model.gameType.setValue(JSON::object({ { "id", "1" }, { "name", "游戏币" } }));
        model.gameArea.setValue(JSON::object({ { "id", "101" }, { "name", "电信一区" } }));
        model.gameService.setValue(JSON::object({ { "id", "10101" }, { "name", "一区1服" } }));
        origin->show(list, nullptr);
        ASSERT_TRUE(waitForRequests(goodsListPath, 1));
        settleReplies();
        ASSERT_TRUE(driver->scrollBy(*list->tableView, { 0, 300 }));
        auto cell = list->tableView->visibleCells().back();
        then([&] {
            driver->layout();
            auto menu = driver->find<MMProductMenuWindow>();
            ASSERT_TRUE(menu);
            walked.push_back(menu);
            walked.push_back(menu->product);
            // The button with tag 1 in the product's stack view is the one tapped to open similar
            // goods.
            auto similarButton = menu->product->stackView.lock()->viewWithTag(1);
            ASSERT_TRUE(similarButton);
            EXPECT_TRUE(driver->tap(*similarButton));
        });
        driver->longPress(*cell, 1.0);
        // The top screen is taken as the similar-goods screen only after a second goods-list
        // request has been seen.
        ASSERT_TRUE(waitForRequests(goodsListPath, 2));
        settleReplies();
        auto similar = std::dynamic_pointer_cast<MMProductSimilaViewController>(topScreen());
        ASSERT_TRUE(similar);
        // These seven parts, plus the menu window and its product pushed earlier, make the nine
        // checked below.
        for (const std::shared_ptr<void>& part : std::initializer_list<std::shared_ptr<void>> { list, list->viewModel,
                 list->tableView, list->viewModel->actions, similar, similar->viewModel, similar->tableView })
            walked.push_back(part);
    }
    navigation->popToRootViewControllerAnimated(false);
    // Advancing time and settling replies after the pop lets delayed work finish before the weak
    // pointers are checked.
    advance(5);
    settleReplies();
    ASSERT_EQ(walked.size(), 9u);
    for (std::size_t index = 0; index < walked.size(); ++index)
        EXPECT_TRUE(walked[index].expired()) << "part " << index << " is still held " << walked[index].use_count()
                                             << " times";
}

} // namespace

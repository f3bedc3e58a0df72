#include <gtest/gtest.h>

#include "app/Class/Home/ReaCenter/Center/MMReaCenterViewController.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFiillInfoCollectionView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoContectView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoInfoWindow.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoScrollView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoViewController.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoViewModel.h"
#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMBuyGameTableView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMBuyGameView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMGameRechargeViewController.h"
#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMGameRechargeViewModel.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionViewCell.h"
#include "app/Class/Alert/MMProductListAreaAlertWindow.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/Pay/MMUPayViewController.h"
#include "app/Class/Sell/MMSearchViewController.h"
#include "app/Class/Sell/MMSearchViewModel.h"
#include "app/Expand/MMColors.h"
#include "platform/sdk/KeyboardManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/RechargeTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class GameCardTests : public RechargeTestCase {
protected:
    std::shared_ptr<MMGameRechargeViewController> openGameList()
    {
        auto centre = openCentre(0);
        auto page = centre->gameVC;
        EXPECT_TRUE(waitUntil([&] { return !page->gameView->table->indexs.value().empty(); }));
        return page;
    }

    // The order form for the game with id 12, its prices shown.
    std::shared_ptr<MMGameRecFillInfoViewController> openForm()
    {
        auto root = UIViewController::create();
        navigation = showScreen(root);
        auto form = std::make_shared<MMGameRecFillInfoViewController>();
        form->viewModel->gameModel.accept(JSON::object({ { "id", "12" }, { "name", "英雄岛" } }));
        navigation->pushViewController(form, false);
        pump();
        EXPECT_TRUE(waitUntil([&] { return content(*form)->collectionView.lock()->data.isArray(); }));
        settle();
        return form;
    }

    static std::shared_ptr<MMGameRecFillInfoContectView> content(MMGameRecFillInfoViewController& form)
    {
        return form.scrollView->contentView;
    }
};

// Tests that hot games fill only the hot row and the others their letter sections (letters
// upper-cased and sorted), with "热" and the letters as the index and the hot row sized by lines of
// four; before the reply the list shows nothing.
TEST_F(GameCardTests, HotRowAndLetterSections)
{
    routeRecharge();
    server.route(cardGamesPath, StubReply::json(CanonicalReplies::okEnvelope(cardGames())).after(0.3));
    auto centre = openCentre(0);
    auto table = centre->gameVC->gameView->table;
    EXPECT_EQ(table->hotRowHeight(), 0);
    EXPECT_TRUE(table->sectionIndexTitlesForTableView(*table).empty());
    advance(0.3);
    ASSERT_TRUE(waitUntil([&] { return !table->indexs.value().empty(); }));
    EXPECT_EQ(table->indexs.value(), (std::vector<std::string> { "W", "Y" }));
    EXPECT_EQ(table->sectionIndexTitlesForTableView(*table), (std::vector<std::string> { "热", "W", "Y" }));
    EXPECT_EQ(table->hotDatas.value().count(), 1u);
    EXPECT_EQ(table->hotRowHeight(), 125);
    EXPECT_EQ(table->numberOfSectionsInTableView(*table), 3);
    EXPECT_EQ(table->datas.value()["W"][0]["name"].stringValue(), "问道");
    EXPECT_FALSE(table->datas.value().contains("J"));
}

// Tests that a game chosen in a letter section pushes the order form with the whole row (again
// when the same game is chosen again), and that a list opened by the form hands the game back
// through its callBack and pops itself.
TEST_F(GameCardTests, ChosenGameOpensTheFormOrGoesBack)
{
    routeRecharge();
    auto page = openGameList();
    auto table = page->gameView->table;
    ASSERT_TRUE(tapRow(*table, 0, 1));
    auto form = std::dynamic_pointer_cast<MMGameRecFillInfoViewController>(topScreen());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->viewModel->gameModel.value()["name"].stringValue(), "问道");
    EXPECT_EQ(form->viewModel->gameModel.value()["pinyin"].stringValue(), "wendao");
    navigation->popViewControllerAnimated(false);
    pump();
    ASSERT_TRUE(tapRow(*table, 0, 1));
    EXPECT_NE(std::dynamic_pointer_cast<MMGameRecFillInfoViewController>(topScreen()), form);
    EXPECT_TRUE(std::dynamic_pointer_cast<MMGameRecFillInfoViewController>(topScreen()));

    // The form's own game row.
    auto shown = std::dynamic_pointer_cast<MMGameRecFillInfoViewController>(topScreen());
    ASSERT_TRUE(waitUntil([&] { return content(*shown)->collectionView.lock()->data.isArray(); }));
    settle();
    shown->viewModel->gameArea.setValue(areas()[0]);
    shown->viewModel->cardNumber.accept(3);
    shown->viewModel->changeGame();
    pump();
    auto list = std::dynamic_pointer_cast<MMGameRechargeViewController>(topScreen());
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([&] { return !list->gameView->table->indexs.value().empty(); }));
    server.clearRequests();
    list->viewModel->gameName.accept(cardGames()[1]);
    pump();
    EXPECT_EQ(topScreen(), shown);
    EXPECT_EQ(shown->viewModel->gameModel.value()["name"].stringValue(), "英雄岛");
    EXPECT_TRUE(shown->viewModel->gameArea.value().isNull());
    EXPECT_EQ(shown->viewModel->cardNumber.value(), 3);
    EXPECT_EQ(content(*shown)->nameLabel.lock()->titleForState(UIControlState::Normal), "英雄岛");
    EXPECT_TRUE(waitForRequests(cardPricesPath, 1));
}

// Tests that the search gets the list's games, and a game picked there opens the form.
TEST_F(GameCardTests, SearchPickOpensTheForm)
{
    routeRecharge();
    routeData(gameListPath, games());
    auto page = openGameList();
    ASSERT_TRUE(driver->tap(*page->gameView->searchButton));
    pump();
    auto search = std::dynamic_pointer_cast<MMSearchViewController>(topScreen());
    ASSERT_TRUE(search);
    search->viewModel->callBack(games()[2]);
    pump();
    auto form = std::dynamic_pointer_cast<MMGameRecFillInfoViewController>(topScreen());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->viewModel->gameModel.value()["name"].stringValue(), "魔域");
}

// Tests the amount grid: face value over selling price, exact ("99.9" stays 99.90元), the first row
// chosen with the blue look, the grid 70 points a line, and the area rows for amounts that need them.
TEST_F(GameCardTests, AmountGridAndAreaRows)
{
    routeRecharge();
    routeData(cardPricesPath, cardPrices());
    auto form = openForm();
    auto view = content(*form);
    auto grid = view->collectionView.lock();
    const auto prices = server.requestsTo(cardPricesPath);
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0].queryValue("gameId"), "12");
    EXPECT_EQ(prices[0].formValue("gameId"), "12");
    EXPECT_EQ(view->collectionViewHeight.lock()->constant(), 70);
    auto first = std::dynamic_pointer_cast<MMMobileRechargeCollectionViewCell>(
        grid->cellForItemAtIndexPath(IndexPath::forItem(0, 0)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleLabel.lock()->text(), "100元");
    EXPECT_EQ(first->contentLabel.lock()->text(), "售价:98.50元");
    EXPECT_EQ(first->titleLabel.lock()->textColor(), kThemeBlueColor());
    auto third = std::dynamic_pointer_cast<MMMobileRechargeCollectionViewCell>(
        grid->cellForItemAtIndexPath(IndexPath::forItem(2, 0)));
    EXPECT_EQ(third->titleLabel.lock()->text(), "99.90元");
    EXPECT_TRUE(third->imageView.lock()->isHidden());
    EXPECT_TRUE(view->areaBackView.lock()->isHidden());

    ASSERT_TRUE(tapItem(*grid, 2));
    EXPECT_EQ(form->viewModel->selectPrice.value()["point"].stringValue(), "999");
    EXPECT_FALSE(view->areaBackView.lock()->isHidden());
    EXPECT_EQ(view->areaHeightt.lock()->constant(), 45);

    const std::vector<std::pair<int, CGFloat>> heights { { 0, 0 }, { 3, 70 }, { 4, 140 }, { 7, 210 } };
    for (const auto& [count, height] : heights) {
        JSON rows = JSON::array();
        for (int index = 0; index < count; ++index)
            rows.append(cardPrices()[0]);
        view->setPriceList(rows);
        EXPECT_EQ(view->collectionViewHeight.lock()->constant(), height) << count;
    }
}

// Tests the quantity stepper and the exact total: 9.9 × 3 is ¥29.70; minus stops at 1.
TEST_F(GameCardTests, QuantityAndTotal)
{
    routeRecharge();
    auto form = openForm();
    auto view = content(*form);
    ASSERT_TRUE(tapItem(*view->collectionView.lock(), 1));
    ASSERT_TRUE(driver->tap(*view->reductButton.lock()));
    EXPECT_EQ(view->rechargeNumberLabel.lock()->text(), "1");
    for (int tap = 0; tap < 2; ++tap)
        ASSERT_TRUE(driver->tap(*view->addButton.lock()));
    EXPECT_EQ(view->rechargeNumberLabel.lock()->text(), "3");
    EXPECT_EQ(view->moneyLabel.lock()->text(), "¥29.70");
    view->setPriceList(JSON::array());
    EXPECT_EQ(view->moneyLabel.lock()->text(), "¥0.00");
}

// Tests the account window: it opens with the current account and the history, a deletion is
// local, Done with text sets the account, a tap outside keeps it; the keyboard toolbar is off while
// the window is open.
TEST_F(GameCardTests, AccountWindow)
{
    routeRecharge();
    routeData(cardHistoryPath, phoneHistory());
    auto form = openForm();
    auto model = form->viewModel;
    ASSERT_TRUE(waitUntil([&] { return model->record.value().isArray(); }));
    ASSERT_FALSE(driver->tap(*content(*form)->accountTextField.lock()) && content(*form)->accountTextField.lock()->isFirstResponder());
    auto window = model->alert;
    ASSERT_TRUE(window);
    EXPECT_FALSE(KeyboardManager::shared().enableAutoToolbar);
    EXPECT_EQ(window->tableView->frame().size.height, 135);
    window->removeRow(IndexPath::forRow(1, 0));
    EXPECT_EQ(model->record.value().count(), 2u);
    EXPECT_EQ(model->record.value()[1]["phoneNo"].stringValue(), "15000000001");
    EXPECT_TRUE(server.requestsTo(cardHistoryPath).size() == 1);

    ASSERT_TRUE(driver->typeText(*window->textField, "  "));
    ASSERT_TRUE(driver->pressReturn(*window->textField));
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(KeyboardManager::shared().enableAutoToolbar);
    EXPECT_EQ(model->account.value(), "");

    model->showAccountWindow();
    pump();
    ASSERT_TRUE(driver->typeText(*model->alert->textField, "my role 7"));
    ASSERT_TRUE(driver->pressReturn(*model->alert->textField));
    EXPECT_EQ(model->account.value(), "my role 7");
    EXPECT_EQ(content(*form)->accountTextField.lock()->text(), "my role 7");

    model->showAccountWindow();
    pump();
    EXPECT_EQ(model->alert->textField->text(), "my role 7");
    driver->tap(CGPoint { 200, 600 });
    pump();
    EXPECT_TRUE(model->alert->isHidden());
    EXPECT_EQ(model->account.value(), "my role 7");
}

// Tests the order's checks, in order, and its parameters: the account as typed, "-1" for an area
// and server not needed, the count as a number.
TEST_F(GameCardTests, OrderChecksAndParameters)
{
    routeRecharge();
    auto form = openForm();
    auto model = form->viewModel;
    EXPECT_EQ(model->checkOrder().refusal, "请输入要充值的账号");
    model->account.accept("  ");
    EXPECT_EQ(model->checkOrder().refusal, "请输入要充值的账号");
    model->account.accept(" a b ");
    EXPECT_EQ(model->checkOrder().refusal, "");
    model->selectPrice.accept(cardPrices()[1]);
    EXPECT_EQ(model->checkOrder().refusal, "请选择游戏大区");
    model->gameArea.setValue(areas()[0]);
    EXPECT_EQ(model->checkOrder().refusal, "请选择游戏服务器");
    // The text "1" shows the rows but does not require them.
    model->gameArea.setValue(JSON::null());
    model->selectPrice.accept(cardPrices()[2]);
    const auto check = model->checkOrder();
    EXPECT_EQ(check.refusal, "");
    const RequestParameters expected {
        { "account", " a b " },
        { "gameId", "12" },
        { "point", "999" },
        { "buyCount", 1 },
        { "areaId", "-1" },
        { "serverId", "-1" },
        { "accountType", "" },
        { "accountTypeName", "" },
    };
    EXPECT_EQ(check.parameters, expected);
}

// Tests that submit creates the card order once however often it is tapped while it is on its
// way, asks for its payment data as kind 3, and opens the cashier the data asks for.
TEST_F(GameCardTests, OrderGoesToTheCashierOnce)
{
    routeRecharge();
    server.route(cardOrderPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "orderNo", "C 1&2" } }))).after(0.2));
    routeData(payInfoPath, payInfo(true));
    auto form = openForm();
    form->viewModel->account.accept("player1");
    form->viewModel->createCardOrder();
    form->viewModel->createCardOrder();
    EXPECT_EQ(visibleLoadingText(), "请稍等...");
    advance(0.2);
    ASSERT_TRUE(waitUntil([&] { return std::dynamic_pointer_cast<MMUPayViewController>(topScreen()) != nullptr; }));
    EXPECT_EQ(server.requestsTo(cardOrderPath).size(), 1u);
    const auto pay = server.requestsTo(payInfoPath).at(0);
    EXPECT_EQ(pay.formValue("orderNo"), "C 1&2");
    EXPECT_EQ(pay.formValue("type"), "3");
    EXPECT_EQ(pay.formValue("isMall"), "0");
    EXPECT_EQ(std::dynamic_pointer_cast<MMUPayViewController>(topScreen())->type, "3");

    navigation->popViewControllerAnimated(false);
    pump();
    server.route(cardOrderPath, StubReply::json(CanonicalReplies::failureEnvelope(5, "账号不存在")));
    form->viewModel->createCardOrder();
    ASSERT_TRUE(waitUntil([&] { return visibleToastText().has_value(); }));
    EXPECT_EQ(visibleToastText(), "账号不存在");
    EXPECT_EQ(topScreen(), form);
}

// Tests the area picker rules: an area without a server or the same choice change nothing; another
// area sets both; the server row opens the picker on servers once the areas are known.
TEST_F(GameCardTests, AreaAndServerChoice)
{
    routeRecharge();
    auto form = openForm();
    auto model = form->viewModel;
    auto view = content(*form);
    model->applyAreaChoice(areas()[0], JSON::null(), JSON::null());
    EXPECT_TRUE(model->gameArea.value().isNull());
    model->applyAreaChoice(areas()[0], servers()[1], servers());
    EXPECT_EQ(model->gameService.value()["name"].stringValue(), "一区2服");
    EXPECT_EQ(view->areaButton.lock()->titleForState(UIControlState::Normal), "电信一区");
    EXPECT_EQ(view->serviceButton.lock()->titleColorForState(UIControlState::Normal), kTextDarkColor());

    model->areaDatas = JSON::null();
    view->serviceButton.lock()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    ASSERT_TRUE(waitForRequests(areaListPath, 1));
    EXPECT_EQ(server.requestsTo(areaListPath)[0].formValue("isAllServer"), "0");
    ASSERT_TRUE(waitUntil([&] { return model->areaAlert != nullptr; }));
    EXPECT_TRUE(model->areaAlert->isCard);
    model->applyAreaChoice(JSON::null(), JSON::null(), JSON::null());
    EXPECT_FALSE(model->areaAlert);
}

} // namespace

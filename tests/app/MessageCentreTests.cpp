/*
 * Tests the message centre screen. The fixture logs in, pushes the centre over a titled root
 * screen and waits until the category request has been answered and the loading text is gone. Each
 * category is one section with one card, and card() scrolls that section into view to read it. The
 * tests cover how the cards look, which cards can be swiped, marking one category or all of them
 * read, failed loads and opening a category's message list. Some tests feed the view model's
 * categories directly to check how the cards react to odd data.
 */
#include <gtest/gtest.h>

#include "app/Class/Me/Message/CateList/Controller/MMMessageViewController.h"
#include "app/Class/Me/Message/CateList/Controller/MMMessageViewModel.h"
#include "app/Class/Me/Message/CateList/View/MMMessageTableView.h"
#include "app/Class/Me/Message/CateList/View/MMMessageTableViewCell.h"
#include "app/Class/Me/Message/MMMessageListViewController.h"
#include "app/Class/Me/Message/MMMessageListViewModel.h"
#include "app/Class/Me/Message/MessageText.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/TableRowActionsView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "tests/app/MeTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class MessageCentreTests : public MeTestCase {
protected:
    static constexpr const char* categoriesPath = "/api/NewMessage/GetNewMsgTypeNumber";
    static constexpr const char* readAllPath = "/api/NewMessage/ToSetReadedAll";

    // Passing JSON::missing() leaves a key out entirely, so a row can lack msgType or num instead
    // of holding an empty value.
    static JSON category(const JSON& msgType, const std::string& title, const std::string& preview, const JSON& num)
    {
        JSON row = JSON::object({ { "typeInfo", title }, { "firstTitle", preview } });
        if (msgType.exists())
            row.set("msgType", msgType);
        if (num.exists())
            row.set("num", num);
        return row;
    }

    static JSON categories()
    {
        // Five categories cover a positive count, a zero count, a large count, absent keys and a
        // negative count. Only the first preview carries markup.
        return JSON::array({ category("1", "系统消息", "欢迎<br/>使用&nbsp;本平台 <b>公告</b>", 5),
            category("2", "订单消息", "订单已发货", 0), category("3", "交易提醒", "请确认收货", 120),
            category(JSON::missing(), "其他", "", JSON::missing()), category("5", "活动", "", -3) });
    }

    std::shared_ptr<MMMessageViewController> openCentre()
    {
        logIn();
        auto root = UIViewController::create();
        root->setTitle(std::string("我的KS"));
        showScreen(root);
        centre = std::make_shared<MMMessageViewController>();
        // The push is not animated, so one pump is enough to load the screen.
        visibleNavigationController()->pushViewController(centre, false);
        pump();
        return centre;
    }

    bool waitForCategories(std::size_t requests)
    {
        // The request arriving is not enough, because the reply comes later. The wait also needs
        // the loading text to be gone and at least one section to be shown.
        return waitForRequests(categoriesPath, requests)
            && waitUntil([&] { return !visibleLoadingText() && centre->tableView->numberOfSections() > 0; });
    }

    std::shared_ptr<MMMessageTableViewCell> card(int section)
    {
        auto table = centre->tableView;
        // Scrolls the card into view first so that it has a cell to return.
        table->scrollToRowAtIndexPath(IndexPath::forRow(0, section), UITableViewScrollPosition::None, false);
        pump();
        return std::dynamic_pointer_cast<MMMessageTableViewCell>(table->cellForRowAtIndexPath(IndexPath::forRow(0, section)));
    }

    // Locks the label without a check; every caller reads a label of a card that is shown.
    static std::string text(const std::weak_ptr<UILabel>& label) { return label.lock()->text(); }

    std::shared_ptr<MMMessageViewController> centre;
};

// Tests that markup in server texts becomes what the user reads.
TEST_F(MessageCentreTests, MessageTextLosesItsMarkup)
{
    // Each pair is server text and the text shown. Line breaks become newlines, the space entities
    // become spaces and tags are dropped, while "&amp;", a bare "<" and the empty string stay as
    // they are.
    const std::vector<std::pair<std::string, std::string>> cases {
        { "甲<br/>乙&nbsp;丙 <b>丁</b>", "甲\n乙 丙 丁" },
        { "a<br>b&emsp;c<span style=\"x\">d</span>", "a\nb cd" },
        { "&amp; 1 < 2", "&amp; 1 < 2" },
        { "", "" },
    };
    for (const auto& [html, shown] : cases)
        EXPECT_EQ(messageDisplayText(html), shown) << html;
}

// Tests that the centre loads its categories under the waiting HUD and shows a card per category
// with its icon, title, clean preview and a badge only for a positive count, without a cap.
TEST_F(MessageCentreTests, CardsShowCategoriesAndUnreadCounts)
{
    // The reply is held back one second, so the loading text can be checked before advance(1) lets
    // it out.
    server.route(categoriesPath, StubReply::json(CanonicalReplies::okEnvelope(categories())).after(1));
    openCentre();
    EXPECT_EQ(centre->title(), "站内信");
    EXPECT_EQ(visibleLoadingText(), "请稍等...");
    advance(1);
    ASSERT_TRUE(waitForCategories(1));
    EXPECT_EQ(server.requestsTo(categoriesPath)[0].method, "POST");
    ASSERT_EQ(centre->tableView->numberOfSections(), 5);

    auto first = card(0);
    EXPECT_EQ(text(first->titleLabel), "系统消息");
    EXPECT_EQ(text(first->contentLabel), "欢迎\n使用 本平台 公告");
    EXPECT_EQ(first->iconImageView.lock()->image(), UIImage::named("message_1"));
    EXPECT_FALSE(first->redView.lock()->isHidden());
    EXPECT_EQ(text(first->numberLabel), "5");
    EXPECT_TRUE(card(1)->redView.lock()->isHidden());
    // A count of 120 is shown in full, with no cap.
    EXPECT_EQ(text(card(2)->numberLabel), "120");
    EXPECT_EQ(card(3)->msgtype, "");
    // A category without msgType has an empty type, so its icon name is "message_" with nothing
    // after it.
    EXPECT_EQ(card(3)->iconImageView.lock()->image(), UIImage::named("message_"));
    EXPECT_TRUE(card(3)->redView.lock()->isHidden());
    // A negative count hides the badge, the same as a zero count.
    EXPECT_TRUE(card(4)->redView.lock()->isHidden());

    // Only cards with unread messages can be swiped, for one blue "标记为已读".
    for (int section = 0; section < 5; ++section) {
        const auto actions = centre->tableView->editActionsForRowAtIndexPath(IndexPath::forRow(0, section));
        // Only sections 0 and 2 have positive counts, 5 and 120.
        const bool swipeable = section == 0 || section == 2;
        ASSERT_EQ(actions.size(), swipeable ? 1u : 0u) << section;
        if (swipeable) {
            EXPECT_EQ(actions[0].title, "标记为已读");
            EXPECT_EQ(actions[0].style, UITableViewRowActionStyle::Normal);
            EXPECT_EQ(actions[0].backgroundColor, kThemeBlueColor());
        }
    }

    // A reused card that showed a badge shows none for a category without unread messages.
    centre->viewModel->categorys.accept(JSON::array({ category("1", "系统消息", "", 0) }));
    pump();
    EXPECT_TRUE(card(0)->redView.lock()->isHidden());
}

// Tests that a reply without a list shows no cards.
TEST_F(MessageCentreTests, NoListNoCards)
{
    routeData(categoriesPath, categories());
    openCentre();
    ASSERT_TRUE(waitForCategories(1));
    // Null, a string, an empty array and a bare object all count as "no list".
    for (const JSON& data : { JSON::null(), JSON("x"), JSON::array(), JSON::object({ { "msgType", "1" } }) }) {
        centre->viewModel->categorys.accept(data);
        pump();
        EXPECT_EQ(centre->tableView->numberOfSections(), 0) << data.dump();
    }
}

// Tests that swiping a card marks its category read under one HUD that stays up until the
// categories have been reloaded, and that a failure toasts and reloads nothing.
TEST_F(MessageCentreTests, SwipeMarksOneCategoryRead)
{
    routeData(categoriesPath, categories());
    routeData(readAllPath, JSON::null());
    openCentre();
    ASSERT_TRUE(waitForCategories(1));

    // The reload after marking is held back one second, so the loading text can still be seen at
    // the next check.
    server.route(categoriesPath, StubReply::json(CanonicalReplies::okEnvelope(categories())).after(1));
    ASSERT_TRUE(driver->swipe(*card(0), UISwipeGestureRecognizerDirectionLeft));
    auto actions = centre->tableView->rowActionsView();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(driver->tap(*actions->buttons().front()));
    ASSERT_TRUE(waitForRequests(readAllPath, 1));
    // Card 0 belongs to category "1", so that is the type that is sent.
    EXPECT_EQ(server.requestsTo(readAllPath)[0].formValue("msgType"), "1");
    ASSERT_TRUE(waitForRequests(categoriesPath, 2));
    // The mark request has been answered, but the loading text stays up while the reload is still
    // held back.
    EXPECT_EQ(visibleLoadingText(), "请稍等...");
    advance(1);
    ASSERT_TRUE(waitUntil([&] { return !visibleLoadingText(); }));

    routeFailure(readAllPath, "操作失败");
    // Acts on the card in section 2, category "3", without swiping.
    ASSERT_TRUE(centre->tableView->performEditAction(IndexPath::forRow(0, 2), 0));
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("操作失败"); }));
    EXPECT_EQ(server.requestsTo(readAllPath)[1].formValue("msgType"), "3");
    EXPECT_FALSE(visibleLoadingText());
    settle();
    // After the failure, no reload follows, so the category count stays at two.
    EXPECT_EQ(server.requestsTo(categoriesPath).size(), 2u);
}

// Tests that "标记已读" asks first: cancelling sends nothing, confirming marks every category read
// with the empty "msgType" and reloads the cards.
TEST_F(MessageCentreTests, ReadAllAsksFirst)
{
    routeData(categoriesPath, categories());
    routeData(readAllPath, JSON::null());
    openCentre();
    ASSERT_TRUE(waitForCategories(1));

    // The answer is queued before the tap, because the confirm window takes its answer during the
    // nested run the tap starts.
    answerNextConfirm(false);
    ASSERT_TRUE(driver->tap(*centre->rightButton));
    EXPECT_EQ(confirmWindows, std::vector<std::string> { "确认后清空所有未读|确认清除|取消" });
    settle();
    // Cancelling sends no read-all request.
    EXPECT_TRUE(server.requestsTo(readAllPath).empty());

    answerNextConfirm(true);
    ASSERT_TRUE(driver->tap(*centre->rightButton));
    ASSERT_TRUE(waitForRequests(readAllPath, 1));
    // Confirming sends an empty msgType, which covers every category.
    EXPECT_EQ(server.requestsTo(readAllPath)[0].formValue("msgType"), "");
    EXPECT_TRUE(waitForRequests(categoriesPath, 2));
}

// Tests that a failed load toasts its message and keeps the cards.
TEST_F(MessageCentreTests, FailedLoadKeepsTheCards)
{
    routeData(categoriesPath, categories());
    openCentre();
    ASSERT_TRUE(waitForCategories(1));
    routeFailure(categoriesPath, "获取失败");
    // Reloads directly, with the failure now routed.
    centre->viewModel->loadCategories();
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("获取失败"); }));
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_EQ(centre->tableView->numberOfSections(), 5);
}

// Tests that a card opens its category's messages, and that coming back asks for the counts again.
TEST_F(MessageCentreTests, CardOpensItsMessagesAndComingBackReloads)
{
    routeData(categoriesPath, categories());
    routeData("/api/NewMessage/GetNewMsgList", JSON::object({ { "list", JSON::array() } }));
    openCentre();
    ASSERT_TRUE(waitForCategories(1));
    // The card in section 3 is the category without msgType, so its list gets an empty type.
    ASSERT_TRUE(tapRow(*centre->tableView, 0, 3));
    auto list = std::dynamic_pointer_cast<MMMessageListViewController>(topScreen());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->viewModel->msgType.value(), "");
    visibleNavigationController()->popViewControllerAnimated(false);
    pump();
    // Coming back to the centre asks for the categories a second time.
    ASSERT_TRUE(waitForRequests(categoriesPath, 2));

    ASSERT_TRUE(tapRow(*centre->tableView, 0, 2));
    list = std::dynamic_pointer_cast<MMMessageListViewController>(topScreen());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->viewModel->msgType.value(), "3");
    // Opening cards never sends a read-all request.
    EXPECT_TRUE(server.requestsTo(readAllPath).empty());
}

} // namespace

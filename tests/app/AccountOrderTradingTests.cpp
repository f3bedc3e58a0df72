#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <cairo.h>

#include "app/Class/Alert/AccountOrder/MMOrderAccountAlertView.h"
#include "app/Class/Alert/AccountOrder/MMOrderAccountAlertWindow.h"
#include "app/Class/Alert/MMProductImageListWindow.h"
#include "app/Class/Me/Order/MMAccountOrderGetViewController.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderTradingViewCollectionViewCell.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "tests/app/AccountOrderTestCase.h"
#include "tests/ui/ControlsTestSupport.h"

namespace {

class AccountOrderTradingTests : public AccountOrderTestCase {
protected:
    std::shared_ptr<MMAccountOrderTradingViewController> openTrading(const JSON& trading)
    {
        record = trading;
        openCentre();
        return centre->orderTrading();
    }

    // The panels on show and taking room, as "buy order account" ("" for none).
    std::string openPanels(const MMAccountOrderTradingViewController& page) const
    {
        std::string shown;
        const struct {
            const char* name;
            std::weak_ptr<UIView> view;
            std::weak_ptr<NSLayoutConstraint> fold;
        } panels[] { { "buy", page.buyBackView, page.buyHeightC }, { "order", page.orderBackView, page.orderHeightC },
            { "account", page.accounttBackView, page.accountHeightC } };
        driver->layout();
        for (const auto& panel : panels) {
            const bool open = panel.fold.lock()->priority() < MMAccountOrderTradingViewController::foldedPanel;
            EXPECT_EQ(open, panel.view.lock()->frame().height() > 0) << panel.name;
            if (open && !hidden(panel.view))
                shown += (shown.empty() ? "" : " ") + std::string(panel.name);
        }
        return shown;
    }

    static bool lit(const std::weak_ptr<UILabel>& circle) { return circle.lock()->backgroundColor() == kThemeBlueColor(); }

    std::shared_ptr<MMOrderAccountAlertWindow> accountAlert() const { return driver->find<MMOrderAccountAlertWindow>(); }
    std::function<void()> answerAccountAlert(bool confirm)
    {
        return [this, confirm] {
            driver->layout();
            auto alert = accountAlert();
            ASSERT_TRUE(alert);
            ASSERT_TRUE(alert->contentView);
            EXPECT_EQ(alert->contentView->titleLabel.lock()->text(), MMOrderAccountAlertView::messageText);
            // A tap on the backdrop answers nothing.
            driver->tap(CGPoint { 20, 40 });
            ASSERT_FALSE(alert->isHidden());
            for (const auto& view : alert->contentView->subviews()) {
                auto button = std::dynamic_pointer_cast<UIButton>(view);
                const char* wanted = confirm ? MMOrderAccountAlertView::doneTitle : MMOrderAccountAlertView::cancelTitle;
                if (button && button->currentTitle() == wanted) {
                    EXPECT_TRUE(driver->tap(*button));
                    return;
                }
            }
            ADD_FAILURE() << "no button";
        };
    }
};

// Tests the panel each record chooses (the first rule that holds), the texts it shows and the
// steps it lights: status 2 or 10 shows the hand-over's status and lights steps 3 and 4 even when
// the purchase awaits confirmation; the account panel shows the change result with its line
// breaks and the get-data button once the data is ready; with none of the rules every panel folds
// away. Lit steps stay lit.
TEST_F(AccountOrderTradingTests, PanelByRecord)
{
    auto page = openTrading(accountRecord(10, { { "isConfirmBuy", 1 }, { "statusName", "交易完成" } }));
    EXPECT_EQ(openPanels(*page), "order");
    EXPECT_EQ(text(page->orderStatusLabel), "交易完成");
    EXPECT_TRUE(lit(page->l3));
    EXPECT_TRUE(lit(page->l4));
    EXPECT_EQ(page->l4DesLabel.lock()->textColor(), kThemeBlueColor());
    EXPECT_EQ(text(page->verResultLabel), "账号资料无误");
    EXPECT_EQ(text(page->QQLabel), "客服小李QQ12345");

    record = accountRecord(1, { { "isSsjt", 1 }, { "isConfirmBuy", 1 } });
    reload();
    EXPECT_EQ(openPanels(*page), "buy");
    EXPECT_TRUE(lit(page->l4)) << "a lit step stays lit";

    struct Case {
        JSON record;
        std::string panels;
        std::string orderText;
        std::string accountText;
        bool getButton;
    };
    const Case cases[] {
        { accountRecord(8, { { "extractAccount", 1 }, { "isShowExtract", true },
              { "changeAccountResult", "账号：demo</br>密码已重置</br>请提取" } }),
            "account", "", "账号：demo\n密码已重置\n请提取", true },
        { accountRecord(8, { { "extractAccount", "1" }, { "isShowExtract", false }, { "statusName", "换绑中</br>请稍候" } }),
            "account", "", "换绑中\n请稍候", false },
        { accountRecord(1, { { "isSsjt", 1 }, { "isLxkf", 1 }, { "statusName", "客服处理中" } }), "order", "客服处理中", "", false },
        { accountRecord(8, { { "isConfirmBuy", 1 }, { "isLxkf", 1 } }), "buy", "", "", false },
        { accountRecord(8), "", "", "", false },
    };
    for (const auto& testCase : cases) {
        record = testCase.record;
        reload();
        EXPECT_EQ(openPanels(*page), testCase.panels) << testCase.record.dump();
        if (!testCase.orderText.empty()) {
            EXPECT_EQ(text(page->orderStatusLabel), testCase.orderText);
        }
        if (testCase.panels == "account") {
            EXPECT_EQ(text(page->accountTitleLabel), testCase.accountText);
            EXPECT_EQ(hidden(page->getAccountButton), !testCase.getButton);
        }
    }
}

// Tests that confirming the purchase opens no question of its own: the button runs the centre's
// confirmation at once.
TEST_F(AccountOrderTradingTests, ConfirmButtonRunsTheCallBack)
{
    auto page = openTrading(accountRecord(1, { { "isSsjt", 1 }, { "isConfirmBuy", 1 } }));
    int runs = 0;
    page->callBack = [&runs] { ++runs; };
    tap(page->buyButton);
    EXPECT_EQ(runs, 1);
    page->callBack = nullptr;
    tap(page->buyButton);
    EXPECT_EQ(runs, 1);
}

// Tests the ID pictures: one cell per address; an address without a scheme is fetched over http,
// one with a scheme as it is (an https one is never turned into http); a tap on any picture opens
// the browser at the first, and a tap in the browser closes it.
TEST_F(AccountOrderTradingTests, IdPictures)
{
    const std::string host = "127.0.0.1:" + std::to_string(server.port());
    server.route("/id1.png", StubReply::raw("not a picture", "image/png"));
    server.route("/id3.png", StubReply::raw("not a picture", "image/png"));
    auto page = openTrading(accountRecord(2, { { "idImageList",
        JSON::array({ "//" + host + "/id1.png", "https://127.0.0.1:1/id2.png", "http://" + host + "/id3.png" }) } }));
    auto pictures = page->collectionView.lock();
    driver->layout();
    ASSERT_EQ(pictures->numberOfItemsInSection(0), 3);
    ASSERT_TRUE(waitUntil([&] { return !server.requestsTo("/id1.png").empty() && !server.requestsTo("/id3.png").empty(); }));
    settle();
    auto third = std::dynamic_pointer_cast<MMAccountOrderTradingViewCollectionViewCell>(
        pictures->cellForItemAtIndexPath(IndexPath::forItem(2, 0)));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->model.stringValue(), "http://" + host + "/id3.png");
    EXPECT_TRUE(third->imageView.lock()->image()) << "the placeholder stands for a picture that fails";

    ASSERT_TRUE(driver->tap(*third));
    pump();
    auto browser = page->imageList;
    ASSERT_TRUE(browser);
    ASSERT_TRUE(browser->images);
    EXPECT_EQ(browser->images->size(), 3u);
    EXPECT_EQ(browser->collectionView->contentOffset().x, 0);
    browser->close();
    EXPECT_FALSE(page->imageList);

    record = accountRecord(2, { { "idImageList", "none" } });
    reload();
    EXPECT_EQ(pictures->numberOfItemsInSection(0), 0);
}

// Tests that an ID picture shows whole, its edges included: a card-shaped picture with red
// strips along its left and right edges (the ID pictures' texts run close to them) fills its cell
// from edge to edge.
TEST_F(AccountOrderTradingTests, IdPictureShowsWhole)
{
    constexpr int width = 480;
    constexpr int height = 300;
    constexpr int strip = 8;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> drawn(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(drawn.get()), cairo_destroy);
    cairo_set_source_rgb(cairo.get(), 0, 0, 1);
    cairo_paint(cairo.get());
    cairo_set_source_rgb(cairo.get(), 1, 0, 0);
    cairo_rectangle(cairo.get(), 0, 0, strip, height);
    cairo_rectangle(cairo.get(), width - strip, 0, strip, height);
    cairo_fill(cairo.get());
    std::string png;
    cairo_surface_write_to_png_stream(drawn.get(), [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    }, &png);
    server.route("/idcard.png", StubReply::raw(png, "image/png"));

    auto page = openTrading(accountRecord(2, { { "idImageList",
        JSON::array({ "http://127.0.0.1:" + std::to_string(server.port()) + "/idcard.png" }) } }));
    auto pictures = page->collectionView.lock();
    driver->layout();
    auto cell = std::dynamic_pointer_cast<MMAccountOrderTradingViewCollectionViewCell>(
        pictures->cellForItemAtIndexPath(IndexPath::forItem(0, 0)));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(waitUntil([&] {
        auto image = cell->imageView.lock()->image();
        return image && image->pixelWidth() == width;
    }));
    const auto shown = ControlsTestSupport::render(*cell);
    const int right = static_cast<int>(cell->bounds().width()) - 1;
    const int middle = static_cast<int>(cell->bounds().height() / 2);
    for (const auto& [x, red] : std::vector<std::pair<int, bool>> { { 0, true }, { 1, true }, { right / 2, false }, { right, true } }) {
        const auto pixel = ControlsTestSupport::pixelAt(*shown, x, middle);
        EXPECT_EQ(pixel.red > 200 && pixel.blue < 60, red) << "x " << x;
    }
}

// Tests the account alert of the get-data button: the backdrop answers nothing, cancelling opens
// nothing, and confirming opens the account data page of the order while the alert closes.
TEST_F(AccountOrderTradingTests, AccountAlertLeadsToTheData)
{
    server.route(accountDataPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "content", "<p>账号</p>" } }))));
    auto page = openTrading(accountRecord(8, { { "extractAccount", 1 }, { "isShowExtract", true } }));
    then(answerAccountAlert(false));
    tap(page->getAccountButton);
    EXPECT_EQ(topScreen(), centre);
    EXPECT_TRUE(hidden(accountAlert()));

    then(answerAccountAlert(true));
    tap(page->getAccountButton);
    auto data = std::dynamic_pointer_cast<MMAccountOrderGetViewController>(topScreen());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->orderNo.value(), "610030000009");
    EXPECT_EQ(accountAlert(), nullptr);
}

// Tests that an alert whose panel does not load never blocks: the button returns at once and
// nothing opens.
TEST_F(AccountOrderTradingTests, AlertWithoutPanelDoesNotBlock)
{
    auto page = openTrading(accountRecord(8, { { "extractAccount", 1 }, { "isShowExtract", true } }));
    InterfaceRegistry::shared().unregisterInterface(MMOrderAccountAlertView::interfaceName);
    tap(page->getAccountButton);
    EXPECT_EQ(topScreen(), centre);
    EXPECT_EQ(accountAlert(), nullptr);
    MMOrderAccountAlertView::registerInterface();
}

} // namespace

#include "platform/dispatch/RunLoop.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/SystemBrowser.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/UIWebView.h"
#include "platform/web/WebKitWebEngine.h"

#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITextField.h"
#include "tests/host/RealInput.h"
#include "tests/support/EventWait.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace {

// The real window on the test's display (skipped without one), with the main loop turned by hand.
class DesktopHostTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!DesktopHost::initialise())
            GTEST_SKIP() << "no display";
        host = std::make_unique<DesktopHost>(DesktopHost::Options {});
        window = driver.makeKeyWindow();
        gtk_widget_show_all(host->window());
    }
    void TearDown() override
    {
        host.reset();
        UIWebView::setEngineFactory({});
        RunLoop::resetForTesting();
    }

    void click(CGPoint point)
    {
        GdkWindow* target = gtk_widget_get_window(host->window());
        gint originX = 0, originY = 0;
        gdk_window_get_origin(target, &originX, &originY);
        for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
            GdkEvent* event = gdk_event_new(type);
            event->button.window = GDK_WINDOW(g_object_ref(target));
            event->button.button = 1;
            event->button.x = point.x;
            event->button.y = point.y;
            event->button.x_root = originX + point.x;
            event->button.y_root = originY + point.y;
            event->button.time = GDK_CURRENT_TIME;
            gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
            gdk_event_put(event);
            gdk_event_free(event);
        }
    }

    // The colour the window shows at a point, as 0xRRGGBB.
    guint32 shownColour(CGPoint point) const
    {
        GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(gtk_widget_get_window(host->window()), static_cast<int>(point.x),
            static_cast<int>(point.y), 1, 1);
        if (!pixbuf)
            return 0;
        const guchar* rgb = gdk_pixbuf_get_pixels(pixbuf);
        const guint32 colour = (guint32 {rgb[0]} << 16) | (guint32 {rgb[1]} << 8) | rgb[2];
        g_object_unref(pixbuf);
        return colour;
    }

    HeadlessDriver driver {{375, 667}, 1};
    std::unique_ptr<DesktopHost> host;
    std::shared_ptr<UIWindow> window;
};

} // namespace

// Tests that the window draws when views change, puts the real web view where the app's web view
// is, delivers clicks on drawn views to them and hands opened addresses to the browser.
TEST_F(DesktopHostTests, DrawsPlacesWebViewsAndTakesClicks)
{
    auto button = UIButton::create({100, 20, 100, 40});
    int taps = 0;
    button->addTarget(UIControlEvents::TouchUpInside, [&] { ++taps; });
    window->addSubview(button);
    auto webView = UIWebView::create({0, 100, 375, 400});
    window->addSubview(webView);
    webView->loadHTMLString("<title>t</title>", std::nullopt);

    ASSERT_TRUE(waitForEvent([&] { return host->framesDrawn() > 0; }));
    const auto engines = WebKitWebEngine::liveEngines();
    ASSERT_EQ(engines.size(), 1u);
    GtkWidget* page = engines[0]->widget();
    ASSERT_TRUE(waitForEvent([&] {
        GtkAllocation allocation;
        gtk_widget_get_allocation(page, &allocation);
        return gtk_widget_get_mapped(page) && allocation.y == 100 && allocation.height == 400;
    }));

    // Once the page has settled, an unchanged screen is not drawn again: a half second without a
    // frame comes (how soon depends on the machine's load), which a screen drawn over and over
    // never gives.
    bool quiet = false;
    const auto settling = std::chrono::steady_clock::now();
    while (!quiet && std::chrono::steady_clock::now() - settling < std::chrono::duration<double>(eventWaitSeconds)) {
        const std::size_t framesSoFar = host->framesDrawn();
        RunLoop::runUntil([] { return false; }, 0.5);
        quiet = host->framesDrawn() == framesSoFar;
    }
    EXPECT_TRUE(quiet) << "nothing changed, nothing drawn";
    const std::size_t framesBefore = host->framesDrawn();
    button->setBackgroundColor(UIColor::red());
    EXPECT_TRUE(waitForEvent([&] { return host->framesDrawn() > framesBefore; }));

    click({150, 40});
    EXPECT_TRUE(waitForEvent([&] { return taps == 1; }));

    webView->setHidden(true);
    EXPECT_TRUE(waitForEvent([&] { return !gtk_widget_get_visible(page); }));

    std::vector<std::string> launched;
    SystemBrowser::setLauncher([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    UIApplication::shared().openURL("https://help.example.com/faq");
    EXPECT_TRUE(waitForEvent([&] { return launched.size() == 1; }));
    SystemBrowser::setLauncher({});
}

// Tests that a real mouse and keyboard reach the app: a click taps a button, the wheel and a drag
// scroll the list under the pointer, and keys typed after a click into a text field edit it.
TEST_F(DesktopHostTests, RealMouseAndKeyboardReachTheApp)
{
    if (!RealInput::isAvailable())
        GTEST_SKIP() << "needs an X display with the test extension";
    auto button = UIButton::create({100, 20, 100, 40});
    int taps = 0;
    button->addTarget(UIControlEvents::TouchUpInside, [&] { ++taps; });
    window->addSubview(button);
    auto list = UIScrollView::create({0, 100, 375, 400});
    list->setContentSize({375, 2000});
    window->addSubview(list);
    ASSERT_TRUE(waitForEvent([&] { return host->framesDrawn() > 0; }));

    RealInput::click(host->window(), {150, 40}, 1);
    EXPECT_TRUE(waitForEvent([&] { return taps == 1; }));
    RealInput::click(host->window(), {150, 300}, 5);
    EXPECT_TRUE(waitForEvent([&] { return list->contentOffset().y > 0; }));
    const CGFloat afterWheel = list->contentOffset().y;
    RealInput::drag(host->window(), {150, 450}, {150, 250});
    EXPECT_TRUE(waitForEvent([&] { return list->contentOffset().y > afterWheel + 100; }));

    auto field = UITextField::create({20, 560, 335, 40});
    window->addSubview(field);
    struct CountsReturns : UITextFieldDelegate {
        int returns = 0;
        bool textFieldShouldReturn(UITextField&) override { return ++returns > 0; }
    };
    auto delegate = std::make_shared<CountsReturns>();
    field->setDelegate(delegate);
    driver.layout();
    RealInput::click(host->window(), {100, 580}, 1);
    ASSERT_TRUE(waitForEvent([&] { return field->isFirstResponder(); }));
    RealInput::typeLine("ksmm2026");
    EXPECT_TRUE(waitForEvent([&] { return delegate->returns == 1; }));
    EXPECT_EQ(field->text(), "ksmm2026");
}

// Tests that a real click on a page reaches the web engine, whose link then goes to the delegate as
// the user's gesture, and that a click on a button drawn over the page stays the app's.
TEST_F(DesktopHostTests, RealClickOnAPageFollowsItsLink)
{
    if (!RealInput::isAvailable())
        GTEST_SKIP() << "needs an X display with the test extension";
    struct RefusesLinks : UIWebViewDelegate {
        std::vector<std::string> clicked;
        bool byUserGesture = false;
        bool finished = false;
        bool shouldStartLoadWithRequest(UIWebView&, const URLRequest& request, UIWebViewNavigationType type) override
        {
            if (type != UIWebViewNavigationType::LinkClicked)
                return true;
            clicked.push_back(request.urlString());
            byUserGesture = request.isUserGesture();
            return false;
        }
        void webViewDidFinishLoad(UIWebView&) override { finished = true; }
    };
    auto delegate = std::make_shared<RefusesLinks>();
    auto webView = UIWebView::create({0, 100, 375, 500});
    webView->setDelegate(delegate);
    window->addSubview(webView);
    auto button = UIButton::create({0, 100, 375, 50});
    int taps = 0;
    button->addTarget(UIControlEvents::TouchUpInside, [&] { ++taps; });
    window->addSubview(button);
    webView->loadHTMLString("<body style='margin:0'><a href='https://pay.example.com/done' "
                            "style='display:block;height:500px'>pay</a></body>",
        URL::fromString("https://pay.example.com/"));
    ASSERT_TRUE(waitForEvent([&] { return delegate->finished; }));
    RunLoop::runUntil([] { return false; }, 0.5);

    RealInput::click(host->window(), {150, 120}, 1);
    EXPECT_TRUE(waitForEvent([&] { return taps == 1; }));
    EXPECT_TRUE(delegate->clicked.empty()) << "the button over the page took the click";

    RealInput::click(host->window(), {150, 400}, 1);
    ASSERT_TRUE(waitForEvent([&] { return !delegate->clicked.empty(); }));
    EXPECT_EQ(delegate->clicked.front(), "https://pay.example.com/done");
    EXPECT_TRUE(delegate->byUserGesture);
}

// Tests that Escape goes back while a page has the keyboard (after a click into it), as it does
// over the drawn app.
TEST_F(DesktopHostTests, EscapeGoesBackWhileAPageHasTheKeyboard)
{
    if (!RealInput::isAvailable())
        GTEST_SKIP() << "needs an X display with the test extension";
    auto navigation = UINavigationController::create(UIViewController::create());
    window->setRootViewController(navigation);
    auto pageScreen = UIViewController::create();
    auto webView = UIWebView::create({0, 64, 375, 603});
    pageScreen->view()->addSubview(webView);
    navigation->pushViewController(pageScreen, false);
    webView->loadHTMLString("<body><input id='name' autofocus></body>", std::nullopt);
    ASSERT_TRUE(waitForEvent([&] { return webView->javaScriptContext() && !webView->isLoading(); }));
    RunLoop::runUntil([] { return false; }, 0.5);

    RealInput::click(host->window(), {150, 300}, 1);
    RunLoop::runUntil([] { return false; }, 0.3);
    RealInput::pressEscape();
    EXPECT_TRUE(waitForEvent([&] { return navigation->viewControllers().size() == 1; }));
}

namespace {

// A pop-up window over the screens that closes on the back key, as the app's pop-ups do, with a
// button that closes it too.
class ClosingPopUp : public UIWindow {
public:
    using UIWindow::UIWindow;
    bool accessibilityPerformEscape() override
    {
        ++escapes;
        setHidden(true);
        return true;
    }
    int escapes = 0;
};

} // namespace

// Tests that the real Escape key closes the pop-up in front and leaves the screen under it, and
// goes back once the pop-up is gone; and that a real double click on a pop-up's button that closes
// it never reaches the button behind.
TEST_F(DesktopHostTests, EscapeAndDoubleClickStayWithThePopUp)
{
    if (!RealInput::isAvailable())
        GTEST_SKIP() << "needs an X display with the test extension";
    auto navigation = UINavigationController::create(UIViewController::create());
    window->setRootViewController(navigation);
    auto screen = UIViewController::create();
    auto behind = UIButton::create({100, 300, 175, 44});
    screen->view()->addSubview(behind);
    int behindTaps = 0;
    behind->addTarget(UIControlEvents::TouchUpInside, [&] { ++behindTaps; });
    navigation->pushViewController(screen, false);
    const auto openPopUp = [] {
        auto popUp = UIView::make<ClosingPopUp>(CGRect {0, 0, 375, 667});
        popUp->setWindowLevel(UIWindowLevelAlert);
        popUp->setBackgroundColor(UIColor::black().withAlphaComponent(0.5));
        popUp->setHidden(false);
        return popUp;
    };
    auto popUp = openPopUp();
    ASSERT_TRUE(RunLoop::runUntil([&] { return host->framesDrawn() > 0; }, 10));
    RunLoop::runUntil([] { return false; }, 0.3);
    // A click on the pop-up's dimmed part, which does nothing, puts the pointer over the window.
    RealInput::click(host->window(), {20, 640}, 1);
    RunLoop::runUntil([] { return false; }, 0.3);

    RealInput::pressEscape();
    ASSERT_TRUE(RunLoop::runUntil([&] { return popUp->isHidden(); }, 5));
    RunLoop::runUntil([] { return false; }, 0.3);
    EXPECT_EQ(popUp->escapes, 1);
    EXPECT_EQ(navigation->topViewController(), screen) << "the screen under the pop-up stays";

    popUp = openPopUp();
    driver.layout();
    const CGPoint behindCentre = behind->convertPointToScreen({87.5, 22});
    auto submit = UIButton::create({behindCentre.x - 87.5, behindCentre.y - 22, 175, 44});
    popUp->addSubview(submit);
    int submits = 0;
    submit->addTarget(UIControlEvents::TouchUpInside, [&] {
        ++submits;
        popUp->setHidden(true);
    });
    RunLoop::runUntil([] { return false; }, 0.3);
    RealInput::doubleClick(host->window(), behindCentre);
    ASSERT_TRUE(RunLoop::runUntil([&] { return submits == 1; }, 5));
    RunLoop::runUntil([] { return false; }, 0.5);
    EXPECT_EQ(behindTaps, 0) << "the second click of the double click reached the screen behind";

    RealInput::pressEscape();
    EXPECT_TRUE(RunLoop::runUntil([&] { return navigation->viewControllers().size() == 1; }, 5));
}

// Tests that whatever becomes first responder gets the keyboard: after a click into a page (the
// page has the keyboard), a field the app focuses itself takes the typed keys.
TEST_F(DesktopHostTests, KeysFollowTheFirstResponderAwayFromAPage)
{
    if (!RealInput::isAvailable())
        GTEST_SKIP() << "needs an X display with the test extension";
    struct FinishesLoading : UIWebViewDelegate {
        bool finished = false;
        void webViewDidFinishLoad(UIWebView&) override { finished = true; }
    };
    auto loading = std::make_shared<FinishesLoading>();
    auto webView = UIWebView::create({0, 100, 375, 500});
    webView->setDelegate(loading);
    window->addSubview(webView);
    webView->loadHTMLString("<body><input id='name' style='width:300px;height:40px'></body>", std::nullopt);
    ASSERT_TRUE(RunLoop::runUntil([&] { return loading->finished; }, 20));
    RunLoop::runUntil([] { return false; }, 0.5);
    RealInput::click(host->window(), {100, 120}, 1);
    RunLoop::runUntil([] { return false; }, 0.3);

    // A window opened by the page's button, focusing its own field.
    auto panel = UIWindow::create({0, 400, 375, 267});
    panel->setWindowLevel(UIWindowLevelAlert);
    panel->setHidden(false);
    auto field = UITextField::create({20, 20, 335, 40});
    panel->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    RunLoop::runUntil([] { return false; }, 0.3);
    RealInput::typeLine("42");
    EXPECT_TRUE(RunLoop::runUntil([&] { return field->text() == "42"; }, 5)) << field->text();
}

// Tests that the app's pasteboard and the desktop's clipboard are one: what the app copies can be
// pasted in other programs, and Control+V in a field pastes what another program copied.
TEST_F(DesktopHostTests, PasteboardAndDesktopClipboardAreOne)
{
    if (!RealInput::isAvailable())
        GTEST_SKIP() << "needs an X display with the test extension";
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    UIPasteboard::general().setString("CDK-2026-0001");
    gchar* copied = gtk_clipboard_wait_for_text(clipboard);
    ASSERT_NE(copied, nullptr);
    EXPECT_STREQ(copied, "CDK-2026-0001");
    g_free(copied);

    auto field = UITextField::create({20, 100, 335, 40});
    window->addSubview(field);
    ASSERT_TRUE(waitForEvent([&] { return host->framesDrawn() > 0; }));
    RealInput::click(host->window(), {100, 120}, 1);
    ASSERT_TRUE(waitForEvent([&] { return field->isFirstResponder(); }));
    gtk_clipboard_set_text(clipboard, "13800138000", -1);
    RealInput::pressControlAnd('v');
    EXPECT_TRUE(waitForEvent([&] { return field->text() == "13800138000"; })) << field->text();

    field->setSelectedRange({0, 3});
    RealInput::pressControlAnd('c');
    EXPECT_TRUE(waitForEvent([&] { return UIPasteboard::general().string() == "138"; }));
    copied = gtk_clipboard_wait_for_text(clipboard);
    EXPECT_STREQ(copied, "138");
    g_free(copied);
}

// Tests that the desktop's input method reaches the focused field: its composition shows as marked
// text and its commit becomes the text (GTK's own method, composing a character by its code).
TEST_F(DesktopHostTests, InputMethodCompositionBecomesText)
{
    if (!RealInput::isAvailable())
        GTEST_SKIP() << "needs an X display with the test extension";
    auto field = UITextField::create({20, 100, 335, 40});
    window->addSubview(field);
    ASSERT_TRUE(waitForEvent([&] { return host->framesDrawn() > 0; }));
    RealInput::click(host->window(), {100, 120}, 1);
    ASSERT_TRUE(waitForEvent([&] { return field->isFirstResponder(); }));

    RealInput::composeByCode("4f60");
    ASSERT_TRUE(waitForEvent([&] { return field->markedText().find("4f60") != std::string::npos; }))
        << "marked: " << field->markedText();
    RealInput::finishComposition();
    EXPECT_TRUE(waitForEvent([&] { return field->text() == "你" && !field->markedTextRange(); }))
        << field->text();
}

// Tests that a pushed screen is drawn whole on the window however it meets the window's frames:
// pushed while a frame for a small change is already queued (an event or timer between the two),
// or after a change wholly off screen, which has nothing to paint.
TEST_F(DesktopHostTests, PushedScreenIsDrawnWhole)
{
    auto screenOf = [](UIColor colour) {
        auto screen = UIViewController::create();
        screen->view()->setBackgroundColor(colour);
        return screen;
    };
    auto navigation = UINavigationController::create(screenOf(UIColor::red()));
    navigation->setNavigationBarHidden(true);
    window->setRootViewController(navigation);
    auto caret = UIView::create({20, 100, 2, 20});
    window->addSubview(caret);
    auto nextPage = UIView::create({400, 0, 375, 200});
    window->addSubview(nextPage);
    const std::vector<CGPoint> samples {{10, 10}, {187, 333}, {365, 657}};
    auto showsEverywhere = [&](guint32 colour) {
        return std::all_of(samples.begin(), samples.end(), [&](CGPoint point) { return shownColour(point) == colour; });
    };
    ASSERT_TRUE(waitForEvent([&] { return showsEverywhere(0xFF0000); }));

    {
        SCOPED_TRACE("pushed while a small change's frame is queued");
        // The small change is queued at once; the push happens in the frame's update phase, after
        // the area was queued and before it is painted.
        struct Push {
            std::shared_ptr<UINavigationController> navigation;
            std::shared_ptr<UIViewController> screen;
        } push {navigation, screenOf(UIColor::green())};
        caret->setBackgroundColor(UIColor::blue());
        gtk_widget_add_tick_callback(host->window(), +[](GtkWidget*, GdkFrameClock*, gpointer data) {
            auto* pending = static_cast<Push*>(data);
            pending->navigation->pushViewController(pending->screen, false);
            return G_SOURCE_REMOVE;
        }, &push, nullptr);
        EXPECT_TRUE(waitForEvent([&] { return showsEverywhere(0x00FF00); }))
            << std::hex << shownColour(samples[1]);
        navigation->popViewControllerAnimated(false);
        ASSERT_TRUE(waitForEvent([&] { return showsEverywhere(0xFF0000); }));
    }
    {
        SCOPED_TRACE("pushed after a change off screen");
        nextPage->setBackgroundColor(UIColor::blue());
        RunLoop::runUntil([] { return false; }, 0.2);
        navigation->pushViewController(screenOf(UIColor::green()), false);
        EXPECT_TRUE(waitForEvent([&] { return showsEverywhere(0x00FF00); }))
            << std::hex << shownColour(samples[1]);
    }
}

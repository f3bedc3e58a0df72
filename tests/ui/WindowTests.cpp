#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIDevice.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

class WindowTests : public ::testing::Test {
protected:
    HeadlessDriver driver;
    UIApplication& application = UIApplication::shared();

    std::shared_ptr<UIWindow> showWindow(UIWindowLevel level)
    {
        auto window = UIWindow::create();
        window->setWindowLevel(level);
        window->setHidden(false);
        return window;
    }
    // The view a touch at a screen point begins in.
    std::shared_ptr<UIView> touchedViewAt(CGPoint point)
    {
        application.sendTouch(UITouchPhase::Began, point);
        auto touch = application.activeTouch();
        application.sendTouch(UITouchPhase::Ended, point);
        return touch ? touch->view() : nullptr;
    }
};

} // namespace

// Tests that a new window is hidden, showing it does not make it key, and makeKeyAndVisible does.
TEST_F(WindowTests, ShowingAndKeyWindow)
{
    auto main = UIWindow::create();
    EXPECT_TRUE(main->isHidden());
    EXPECT_TRUE(application.windows().empty());
    main->makeKeyAndVisible();
    EXPECT_EQ(application.keyWindow(), main);
    auto alert = showWindow(UIWindowLevelAlert);
    EXPECT_FALSE(alert->isKeyWindow());
    EXPECT_TRUE(main->isKeyWindow());
    EXPECT_EQ(alert->frame(), UIScreen::main().bounds());
    main->setHidden(true);
    EXPECT_EQ(application.keyWindow(), nullptr);
}

// Tests that windows are ordered by level, later ones in front within a level, and that a shown
// window stays alive without an owner until it is hidden.
TEST_F(WindowTests, OrderAndLifetime)
{
    auto alert = showWindow(UIWindowLevelAlert);
    auto main = showWindow(UIWindowLevelNormal);
    auto second = showWindow(UIWindowLevelNormal);
    EXPECT_EQ(application.windows(), (std::vector<std::shared_ptr<UIWindow>>{main, second, alert}));
    main->setHidden(false);
    EXPECT_EQ(application.windows(), (std::vector<std::shared_ptr<UIWindow>>{second, main, alert}));

    std::weak_ptr<UIWindow> weakAlert = alert;
    alert.reset();
    EXPECT_FALSE(weakAlert.expired());
    weakAlert.lock()->setHidden(true);
    EXPECT_TRUE(weakAlert.expired());
}

// Tests that a touch goes to the front window that takes it: an alert over the normal window,
// and the window below when the alert is hidden or ignores interaction.
TEST_F(WindowTests, HitTestingThroughWindowLevels)
{
    auto main = showWindow(UIWindowLevelNormal);
    auto button = UIView::create({0, 0, 100, 100});
    main->addSubview(button);
    auto alert = showWindow(UIWindowLevelAlert);
    auto card = UIView::create({50, 300, 200, 100});
    alert->addSubview(card);
    auto later = showWindow(UIWindowLevelNormal);
    later->setHidden(true);

    EXPECT_EQ(touchedViewAt({60, 310}), card);
    EXPECT_EQ(touchedViewAt({10, 10}), alert) << "the dimmed window blocks the screen below";
    alert->setUserInteractionEnabled(false);
    EXPECT_EQ(touchedViewAt({10, 10}), button);
    alert->setUserInteractionEnabled(true);
    alert->setHidden(true);
    EXPECT_EQ(touchedViewAt({10, 10}), button);
    EXPECT_EQ(touchedViewAt({200, 200}), main);
}

// Tests that opening URLs follows the can-open rule (http and https by default, or a scripted one)
// and records only the URLs actually opened.
TEST_F(WindowTests, OpenURLIsRecorded)
{
    EXPECT_TRUE(application.openURL("https://example.com/a?b=1"));
    EXPECT_TRUE(application.canOpenURL("HTTP://example.com"));
    EXPECT_FALSE(application.openURL("alipay://pay"));
    EXPECT_FALSE(application.canOpenURL("no scheme"));
    application.setCanOpenURLHandler([](const std::string& url) { return url.starts_with("alipay:"); });
    EXPECT_TRUE(application.openURL("alipay://pay"));
    EXPECT_FALSE(application.openURL("https://example.com"));
    EXPECT_EQ(application.openedURLs(), (std::vector<std::string>{"https://example.com/a?b=1", "alipay://pay"}));
}

// Tests that the device's major version is read from the version text.
TEST_F(WindowTests, DeviceMajorVersion)
{
    auto& device = UIDevice::current();
    const struct {
        std::string version;
        int major;
    } cases[] = {{"10.3.1", 10}, {"11", 11}, {"9.0", 9}, {"", 0}, {"beta", 0}};
    for (const auto& c : cases) {
        device.setSystemVersion(c.version);
        EXPECT_EQ(device.systemMajorVersion(), c.major) << c.version;
    }
    device.setSystemVersion(UIDevice::defaultSystemVersion);
}

// Tests that the vendor identifier is a random upper-case UUID: the program's own differs from any
// other made, so two installations never send the same device id.
TEST_F(WindowTests, VendorIdentifierIsARandomUpperCaseUUID)
{
    const auto isUpperCaseUUID = [](const std::string& text) {
        if (text.size() != 36)
            return false;
        for (std::size_t index = 0; index < text.size(); ++index) {
            const bool hyphen = index == 8 || index == 13 || index == 18 || index == 23;
            const char c = text[index];
            if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
                return false;
        }
        return true;
    };
    const auto own = UIDevice::current().identifierForVendor();
    ASSERT_TRUE(own);
    EXPECT_TRUE(isUpperCaseUUID(*own)) << *own;
    const auto other = UIDevice::newVendorIdentifier();
    EXPECT_TRUE(isUpperCaseUUID(other)) << other;
    EXPECT_NE(other, *own);
    EXPECT_NE(UIDevice::newVendorIdentifier(), other);
}

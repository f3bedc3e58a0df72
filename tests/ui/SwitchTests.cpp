#include "ControlsTestSupport.h"

#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UISwitch.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

using namespace ControlsTestSupport;

namespace {

class SwitchTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = driver.makeKeyWindow();
        toggle = UISwitch::create({20, 20, 200, 200});
        window->addSubview(toggle);
        toggle->addTarget(UIControlEvents::ValueChanged, [this] { record("changed"); });
        toggle->addTarget(UIControlEvents::TouchUpInside, [this] { record("up"); });
        driver.layout();
    }

    void record(const std::string& event) { log.push_back(event + (toggle->isOn() ? ":on" : ":off")); }

    HeadlessDriver driver;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UISwitch> toggle;
    std::vector<std::string> log;
};

} // namespace

// Tests that a tap flips the switch before its value-changed and touch-up actions run, so both
// see the new value, and that a second tap flips it back.
TEST_F(SwitchTests, TapFlipsBeforeActionsRun)
{
    EXPECT_EQ(toggle->frame().size, UISwitch::defaultSize);
    ASSERT_TRUE(driver.tap(*toggle));
    EXPECT_TRUE(toggle->isOn());
    ASSERT_TRUE(driver.tap(*toggle));
    EXPECT_EQ(log, (std::vector<std::string>{"changed:on", "up:on", "changed:off", "up:off"}));
}

// Tests that setting the value from code sends nothing and a disabled switch ignores taps.
TEST_F(SwitchTests, CodeAndDisabledSendNothing)
{
    toggle->setOn(true, true);
    toggle->setEnabled(false);
    driver.tap(*toggle);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(log.empty());
}

// Tests that the track is drawn in the on colour while on and light while off.
TEST_F(SwitchTests, TrackColourFollowsValue)
{
    toggle->setOnTintColor(UIColor::blue());
    // A point on the track between the thumb's two resting places.
    auto trackPixel = [&] { return pixelAt(*render(*toggle), 25, 4); };
    EXPECT_TRUE(isWhite(trackPixel()));
    toggle->setOn(true);
    EXPECT_EQ(trackPixel().blue, 255);
    EXPECT_EQ(trackPixel().red, 0);
}

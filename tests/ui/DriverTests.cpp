#include "platform/dispatch/ManualClock.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILongPressGestureRecognizer.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIWindow.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The build folder: the nearest folder above the test program that holds CMakeCache.txt.
std::filesystem::path buildFolder()
{
    std::error_code error;
    auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (auto probe = folder; !probe.empty() && probe != probe.root_path(); probe = probe.parent_path())
        if (std::filesystem::exists(probe / "CMakeCache.txt"))
            return probe;
    return folder;
}

class Taps : public UIView {
public:
    using UIView::UIView;
    int taps = 0;
    void touchesEnded(const UITouchSet&, const UIEvent*) override { ++taps; }
};

// A view that takes the focus, for the typing hook.
class Field : public UIView {
public:
    using UIView::UIView;
    bool canBecomeFirstResponder() const override { return true; }
    std::string typed;
};

std::shared_ptr<UILabel> makeLabel(const std::string& text, const CGRect& frame, CGFloat size, const UIColor& color)
{
    auto label = UILabel::create(frame);
    label->setText(text);
    label->setFont(UIFont::systemFont(size));
    label->setTextColor(color);
    return label;
}

class DriverTests : public ::testing::Test {
protected:
    void SetUp() override { Clock::install(clock); }
    void TearDown() override
    {
        HeadlessDriver::setTypingHandler({});
        Clock::install(nullptr);
    }
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    HeadlessDriver driver;
};

} // namespace

// Tests that the driver's key window covers the screen and taps reach only views a user could touch.
TEST_F(DriverTests, TapsReachableViewsOnly)
{
    auto window = driver.makeKeyWindow();
    EXPECT_EQ(window->frame(), (CGRect{0, 0, 375, 812}));
    EXPECT_EQ(UIApplication::shared().keyWindow(), window);
    auto target = std::make_shared<Taps>(CGRect{20, 20, 100, 44});
    window->addSubview(target);
    EXPECT_TRUE(driver.tap(*target));
    EXPECT_EQ(target->taps, 1);

    auto cover = UIView::create({0, 0, 375, 100});
    window->addSubview(cover);
    EXPECT_FALSE(driver.tap(*target)) << "covered";
    cover->setFrame({0, 0, 375, 40});
    EXPECT_TRUE(driver.tap(*target)) << "the uncovered part is hit, as a user would";
    EXPECT_EQ(target->taps, 2);

    target->setHidden(true);
    EXPECT_FALSE(driver.tap(*target));
    EXPECT_FALSE(driver.tap(*UIView::create({0, 0, 10, 10}))) << "not in a window";
}

// Tests that finders look through visible windows only, the front one first.
TEST_F(DriverTests, FindsViewsByTypeTextAndTag)
{
    auto window = driver.makeKeyWindow();
    window->addSubview(makeLabel("登录", {0, 0, 100, 20}, 15, UIColor::black()));
    auto alert = UIWindow::create();
    alert->setWindowLevel(UIWindowLevelAlert);
    auto alertLabel = makeLabel("确定", {0, 0, 100, 20}, 15, UIColor::black());
    alertLabel->setTag(42);
    alert->addSubview(alertLabel);
    alert->setHidden(false);
    auto hidden = makeLabel("隐藏", {0, 0, 10, 10}, 15, UIColor::black());
    hidden->setHidden(true);
    window->addSubview(hidden);

    EXPECT_EQ(driver.findAll<UILabel>().size(), 2u);
    EXPECT_EQ(driver.find<UILabel>(), alertLabel);
    EXPECT_EQ(driver.findByText("确定"), alertLabel);
    EXPECT_EQ(driver.findByTag(42), alertLabel);
    EXPECT_EQ(driver.findByText("隐藏"), nullptr);
    alert->setHidden(true);
    EXPECT_EQ(driver.findByText("确定"), nullptr);
    EXPECT_NE(driver.findByText("登录"), nullptr);
}

// Tests that a long press through the driver moves the manual clock, and typing goes to the
// focused responder only through an installed text-input handler.
TEST_F(DriverTests, LongPressAndTypingHook)
{
    auto window = driver.makeKeyWindow();
    auto view = UIView::create({0, 100, 200, 200});
    window->addSubview(view);
    int began = 0;
    view->addGestureRecognizer(UILongPressGestureRecognizer::create([&](UIGestureRecognizer& r) {
        began += r.state() == UIGestureRecognizerState::Began;
    }));
    const double before = clock->now();
    EXPECT_TRUE(driver.longPress(*view, 0.8));
    EXPECT_EQ(began, 1);
    EXPECT_DOUBLE_EQ(clock->now() - before, 0.8);

    auto field = std::make_shared<Field>();
    window->addSubview(field);
    EXPECT_FALSE(driver.typeText("abc")) << "nothing focused";
    field->becomeFirstResponder();
    EXPECT_FALSE(driver.typeText("abc")) << "no text-input layer";
    HeadlessDriver::setTypingHandler([](UIResponder& responder, const std::string& text) {
        dynamic_cast<Field&>(responder).typed += text;
        return true;
    });
    EXPECT_TRUE(driver.typeText("价格"));
    EXPECT_EQ(field->typed, "价格");
}

// Tests that an example screen renders to PNG: a window with a bar, rows and an alert window
// dimming it. The picture is written to <build>/renders/example-screen.png for a human look.
TEST_F(DriverTests, RendersAnExampleScreenToPng)
{
    auto window = driver.makeKeyWindow();
    window->setBackgroundColor(UIColor::fromRGB255(245, 245, 245));
    auto bar = UIView::create({0, 0, 375, 88});
    bar->setBackgroundColor(UIColor::fromRGB255(0, 134, 230));
    auto title = makeLabel("商品列表", {0, 44, 375, 44}, 17, UIColor::white());
    title->setTextAlignment(NSTextAlignment::Center);
    bar->addSubview(title);
    window->addSubview(bar);
    for (int row = 0; row < 5; ++row) {
        auto cell = UIView::create({0, 88 + row * 91.0, 375, 90});
        cell->setBackgroundColor(UIColor::white());
        auto picture = UIView::create({15, 15, 60, 60});
        picture->setBackgroundColor(UIColor::fromRGB255(221, 221, 221));
        picture->layer().setCornerRadius(5);
        cell->addSubview(picture);
        cell->addSubview(makeLabel("王者荣耀 账号 " + std::to_string(row + 1), {90, 15, 270, 20}, 15, UIColor::fromRGB255(51, 51, 51)));
        cell->addSubview(makeLabel("¥" + std::to_string(100 + row) + ".00", {90, 50, 200, 20}, 15, UIColor::systemRed()));
        window->addSubview(cell);
    }
    auto alert = UIWindow::create();
    alert->setWindowLevel(UIWindowLevelAlert);
    alert->setBackgroundColor(UIColor::black().withAlphaComponent(0.5));
    auto card = UIView::create({37.5, 300, 300, 160});
    card->setBackgroundColor(UIColor::white());
    card->layer().setCornerRadius(5);
    card->layer().setMasksToBounds(true);
    auto message = makeLabel("确定要删除这个商品吗？", {0, 40, 300, 24}, 15, UIColor::fromRGB255(51, 51, 51));
    message->setTextAlignment(NSTextAlignment::Center);
    card->addSubview(message);
    auto button = makeLabel("确定", {0, 115, 300, 45}, 16, UIColor::white());
    button->setTextAlignment(NSTextAlignment::Center);
    button->setBackgroundColor(UIColor::fromRGB255(0, 134, 230));
    card->addSubview(button);
    alert->addSubview(card);
    alert->setHidden(false);

    const auto png = driver.renderScreen();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 4), (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}));
    auto decoded = UIImage::fromData(png, 2);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), (CGSize{375, 812}));
    EXPECT_EQ(driver.renderWindow(*window).size() > 8, true);

    const auto path = buildFolder() / "renders" / "example-screen.png";
    EXPECT_TRUE(HeadlessDriver::writeFile(png, path.string())) << path;
    EXPECT_TRUE(std::filesystem::exists(path));
}

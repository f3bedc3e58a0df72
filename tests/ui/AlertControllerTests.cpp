#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIAlertController.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"
#include "tests/ui/LifecycleRecorder.h"

namespace {

using Calls = std::vector<std::string>;

class AlertControllerTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = driver.makeKeyWindow();
        window->setRootViewController(presenter);
        log->take();
    }

    // A sheet "请选择" with 相机 (destructive), 相册 and 取消, each logging its title when run.
    std::shared_ptr<UIAlertController> makeSheet()
    {
        auto sheet = UIAlertController::create(std::string("请选择"), std::nullopt, UIAlertControllerStyle::ActionSheet);
        for (const auto& [title, style] : { std::pair { "相机", UIAlertActionStyle::Destructive },
                 std::pair { "取消", UIAlertActionStyle::Cancel }, std::pair { "相册", UIAlertActionStyle::Default } }) {
            sheet->addAction(UIAlertAction::create(title, style, [this](UIAlertAction& action) {
                // The handler runs once the sheet is gone.
                log->calls.push_back(action.title() + (presenter->presentedViewController() ? " (sheet up)" : ""));
            }));
        }
        return sheet;
    }

    std::shared_ptr<UIButton> button(UIAlertController& sheet, std::size_t index)
    {
        return sheet.buttonForAction(*sheet.actions().at(index));
    }

    HeadlessDriver driver;
    std::shared_ptr<LifecycleLog> log = std::make_shared<LifecycleLog>();
    std::shared_ptr<RecordingController> presenter = RecordingController::create("A", log);
    std::shared_ptr<UIWindow> window;
};

} // namespace

// Tests that the sheet lies over its presenter, which stays on screen and hears no appearance
// calls; the choices stand in the order added, the cancel choice apart below them, under the title.
TEST_F(AlertControllerTests, SheetLiesOverThePresenter)
{
    auto sheet = makeSheet();
    presenter->presentViewController(sheet, true);
    driver.layout();
    EXPECT_EQ(presenter->presentedViewController(), sheet);
    EXPECT_FALSE(presenter->view()->isHidden());
    EXPECT_EQ(sheet->view()->frame(), window->bounds());
    EXPECT_TRUE(log->take().empty());

    auto camera = button(*sheet, 0);
    auto cancel = button(*sheet, 1);
    auto album = button(*sheet, 2);
    const auto onScreen = [](const std::shared_ptr<UIView>& view) { return view->convertRectToView(view->bounds(), nullptr); };
    EXPECT_LT(onScreen(camera).maxY(), onScreen(album).minY() + 1);
    EXPECT_LT(onScreen(album).maxY(), onScreen(cancel).minY());
    EXPECT_LE(onScreen(cancel).maxY(), window->bounds().maxY());
    EXPECT_EQ(camera->titleColorForState(UIControlState::Normal), UIColor::systemRed());
    auto title = std::dynamic_pointer_cast<UILabel>(driver.findByText("请选择"));
    ASSERT_NE(title, nullptr);
    EXPECT_LT(onScreen(title).maxY(), onScreen(camera).minY() + 1);

    sheet->dismissViewControllerAnimated(false);
    EXPECT_TRUE(log->take().empty());
    EXPECT_EQ(sheet->view()->superview(), nullptr);
}

// Tests the choices: a tap runs the chosen one's handler after the sheet has gone, once; a tap on
// the dimmed area answers as the cancel choice; a sheet without a cancel choice stays up then.
TEST_F(AlertControllerTests, TapsChooseOnce)
{
    auto sheet = makeSheet();
    presenter->presentViewController(sheet, true);
    driver.layout();
    auto album = button(*sheet, 2);
    ASSERT_TRUE(driver.tap(*album));
    EXPECT_EQ(log->take(), (Calls { "相册" }));
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    sheet->choose(sheet->actions()[0]);
    EXPECT_TRUE(log->take().empty());

    sheet = makeSheet();
    presenter->presentViewController(sheet, true);
    driver.layout();
    driver.tap(CGPoint { 100, 100 });
    EXPECT_EQ(log->take(), (Calls { "取消" }));
    EXPECT_EQ(presenter->presentedViewController(), nullptr);

    auto noCancel = UIAlertController::create(std::nullopt, std::nullopt, UIAlertControllerStyle::ActionSheet);
    noCancel->addAction(UIAlertAction::create("相机", UIAlertActionStyle::Default));
    presenter->presentViewController(noCancel, true);
    driver.layout();
    driver.tap(CGPoint { 100, 100 });
    EXPECT_EQ(presenter->presentedViewController(), noCancel);
}

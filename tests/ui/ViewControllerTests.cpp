#include "LifecycleRecorder.h"

#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UITabBarItem.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

// A screen whose interface file is named after its class.
class MMSampleScreen : public UIViewController {
public:
    std::weak_ptr<UILabel> titleLabel;
    int loads = 0;
    void viewDidLoad() override { ++loads; }
};

class ViewControllerTests : public ::testing::Test {
protected:
    HeadlessDriver driver;
    std::shared_ptr<LifecycleLog> log = std::make_shared<LifecycleLog>();
    InterfaceRegistry& registry = InterfaceRegistry::shared();

    void SetUp() override
    {
        registry.registerOwnedInterface<MMSampleScreen>("MMSampleScreen",
            [](const std::shared_ptr<MMSampleScreen>& owner) -> InterfaceRegistry::Objects {
                auto root = UIView::create({0, 0, 375, 600});
                auto label = UILabel::create();
                label->setText("from the file");
                root->addSubview(label);
                if (owner) {
                    owner->titleLabel = label;
                    owner->setView(root);
                }
                return {root};
            });
    }
    void TearDown() override { registry.unregisterInterface("MMSampleScreen"); }

    std::shared_ptr<UIWindow> windowWithRoot(const std::shared_ptr<UIViewController>& root)
    {
        auto window = driver.makeKeyWindow();
        window->setRootViewController(root);
        return window;
    }
};

} // namespace

// Tests that the view is loaded on first access only, once, and that its next responder is the controller.
TEST_F(ViewControllerTests, ViewLoadsLazilyOnce)
{
    auto controller = RecordingController::create("A", log);
    EXPECT_FALSE(controller->isViewLoaded());
    EXPECT_EQ(controller->viewIfLoaded(), nullptr);
    EXPECT_TRUE(log->calls.empty());

    auto view = controller->view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(controller->view(), view);
    EXPECT_TRUE(controller->isViewLoaded());
    EXPECT_EQ(log->take(), (Calls{"A.didLoad"}));
    EXPECT_EQ(view->nextResponder(), controller);
}

// Tests that the plain initialiser loads the file named after the class, and that a nib name loads
// that file, with the outlets filled; an unknown file leaves a plain view instead of crashing.
TEST_F(ViewControllerTests, InterfaceFileLoadsTheView)
{
    auto plain = std::make_shared<MMSampleScreen>();
    ASSERT_EQ(plain->className(), "MMSampleScreen");
    auto view = plain->view();
    ASSERT_NE(plain->titleLabel.lock(), nullptr);
    EXPECT_EQ(plain->titleLabel.lock()->superview(), view);
    EXPECT_EQ(view->frame(), (CGRect{0, 0, 375, 600}));
    EXPECT_EQ(plain->loads, 1);

    registry.registerInterface("SharedPanel", [](const std::shared_ptr<UIResponder>& owner) -> InterfaceRegistry::Objects {
        auto root = UIView::create({0, 0, 10, 10});
        root->setTag(77);
        if (auto controller = std::dynamic_pointer_cast<UIViewController>(owner))
            controller->setView(root);
        return {root};
    });
    auto named = UIViewController::create("SharedPanel");
    EXPECT_EQ(named->view()->tag(), 77);
    registry.unregisterInterface("SharedPanel");

    auto missing = UIViewController::create("NoSuchFile");
    ASSERT_NE(missing->view(), nullptr);
    EXPECT_TRUE(missing->view()->subviews().empty());
}

// Tests that the title is also the navigation item's and the tab bar item's title.
TEST_F(ViewControllerTests, TitleReachesBarItems)
{
    auto controller = UIViewController::create();
    EXPECT_FALSE(controller->title().has_value());
    controller->setTitle("首页");
    EXPECT_EQ(controller->navigationItem()->title(), "首页");
    EXPECT_EQ(controller->tabBarItem()->title(), "首页");
    controller->setTitle(std::nullopt);
    EXPECT_FALSE(controller->navigationItem()->title().has_value());
}

// Tests that a window's root controller fills the window and appears, and that a replaced root
// disappears and leaves the window.
TEST_F(ViewControllerTests, WindowHostsItsRootController)
{
    auto first = RecordingController::create("A", log);
    auto window = windowWithRoot(first);
    EXPECT_EQ(first->view()->superview(), window);
    EXPECT_EQ(first->view()->frame(), window->bounds());
    EXPECT_EQ(log->take(), (Calls{"A.didLoad", "A.willAppear", "A.didAppear"}));
    EXPECT_EQ(first->responderWindow(), window);

    auto second = RecordingController::create("B", log);
    window->setRootViewController(second);
    EXPECT_EQ(first->view()->superview(), nullptr);
    EXPECT_EQ(log->take(), (Calls{"A.willDisappear", "A.didDisappear", "B.didLoad", "B.willAppear", "B.didAppear"}));
}

// Tests the order of the callbacks on present and dismiss, the links between the controllers,
// that the presented view covers the window and that the completion runs after the callbacks.
TEST_F(ViewControllerTests, PresentAndDismissOrder)
{
    auto presenter = RecordingController::create("A", log);
    auto window = windowWithRoot(presenter);
    log->take();

    auto modal = RecordingController::create("M", log);
    presenter->presentViewController(modal, true, [&] { log->calls.push_back("presented"); });
    EXPECT_EQ(log->take(), (Calls{"M.didLoad", "A.willDisappear", "M.willAppear", "M.didAppear", "A.didDisappear", "presented"}));
    EXPECT_EQ(presenter->presentedViewController(), modal);
    EXPECT_EQ(modal->presentingViewController(), presenter);
    EXPECT_EQ(modal->view()->superview(), window);
    EXPECT_EQ(modal->view()->frame(), window->bounds());
    EXPECT_TRUE(presenter->view()->isHidden());

    // A second presentation while one is shown is refused.
    auto other = RecordingController::create("O", log);
    bool otherCompleted = false;
    presenter->presentViewController(other, false, [&] { otherCompleted = true; });
    EXPECT_FALSE(otherCompleted);
    EXPECT_EQ(presenter->presentedViewController(), modal);

    modal->dismissViewControllerAnimated(true, [&] { log->calls.push_back("dismissed"); });
    EXPECT_EQ(log->take(), (Calls{"M.willDisappear", "A.willAppear", "A.didAppear", "M.didDisappear", "dismissed"}));
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    EXPECT_EQ(modal->presentingViewController(), nullptr);
    EXPECT_EQ(modal->view()->superview(), nullptr);
    EXPECT_FALSE(presenter->view()->isHidden());
}

// Tests that a controller whose view is in no window cannot present, and that dismissing with
// nothing presented still completes.
TEST_F(ViewControllerTests, PresentOutsideAWindowIsRefused)
{
    auto loose = UIViewController::create();
    bool completed = false;
    loose->presentViewController(UIViewController::create(), false, [&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_EQ(loose->presentedViewController(), nullptr);
    loose->dismissViewControllerAnimated(false, [&] { completed = true; });
    EXPECT_TRUE(completed);
}

// Tests child containment: the move callbacks, the parent link, and that a child finds the
// navigation controller of its parent.
TEST_F(ViewControllerTests, ChildControllers)
{
    struct MoveRecorder : UIViewController {
        std::vector<std::string> moves;
        void willMoveToParentViewController(UIViewController* parent) override { moves.push_back(parent ? "will" : "will-nil"); }
        void didMoveToParentViewController(UIViewController* parent) override { moves.push_back(parent ? "did" : "did-nil"); }
    };
    auto host = UIViewController::create();
    auto navigation = UINavigationController::create(host);
    auto child = std::make_shared<MoveRecorder>();
    host->addChildViewController(child);
    child->didMoveToParentViewController(host.get());
    EXPECT_EQ(child->parentViewController(), host);
    EXPECT_EQ(host->childViewControllers().size(), 1u);
    EXPECT_EQ(child->navigationController(), navigation);

    child->willMoveToParentViewController(nullptr);
    child->removeFromParentViewController();
    EXPECT_EQ(child->parentViewController(), nullptr);
    EXPECT_TRUE(host->childViewControllers().empty());
    EXPECT_EQ(child->moves, (std::vector<std::string>{"will", "did", "will-nil", "did-nil"}));
}

// Tests that show pushes inside a navigation controller and does nothing outside one.
TEST_F(ViewControllerTests, ShowPushesOnlyInsideNavigation)
{
    auto root = UIViewController::create();
    auto navigation = UINavigationController::create(root);
    auto next = UIViewController::create();
    root->show(next, nullptr);
    EXPECT_EQ(navigation->topViewController(), next);

    auto loose = UIViewController::create();
    auto unseen = UIViewController::create();
    loose->show(unseen, nullptr);
    EXPECT_EQ(unseen->parentViewController(), nullptr);
    EXPECT_EQ(loose->presentedViewController(), nullptr);
}

// Tests that a child whose view is inside its parent's view appears and disappears with the parent.
TEST_F(ViewControllerTests, EmbeddedChildFollowsParentAppearance)
{
    auto parent = RecordingController::create("P", log);
    auto child = RecordingController::create("C", log);
    parent->addChildViewController(child);
    parent->view()->addSubview(child->view());
    child->didMoveToParentViewController(parent.get());
    log->take();

    auto window = windowWithRoot(parent);
    EXPECT_EQ(log->take(), (Calls{"P.willAppear", "C.willAppear", "P.didAppear", "C.didAppear"}));
    window->setRootViewController(nullptr);
    EXPECT_EQ(log->take(), (Calls{"P.willDisappear", "C.willDisappear", "P.didDisappear", "C.didDisappear"}));
}

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

#include <gtest/gtest.h>

namespace {

// A view that notes when it wakes up in a shared list.
class WakingView : public UIView {
public:
    WakingView(std::string name, std::shared_ptr<std::vector<std::string>> log)
        : name_(std::move(name))
        , log_(std::move(log))
    {
    }
    void awakeFromNib() override { log_->push_back(name_); }

private:
    std::string name_;
    std::shared_ptr<std::vector<std::string>> log_;
};

// A panel from a file: outlets to its parts, a constraint outlet and an action wired by the file.
class MMSamplePanel : public UIView {
public:
    std::weak_ptr<UILabel> messageLabel;
    std::weak_ptr<UIButton> doneButton;
    std::weak_ptr<NSLayoutConstraint> tableHeight;
    int doneClicks = 0;
    bool awoke = false;
    void doneClick() { ++doneClicks; }
    void awakeFromNib() override
    {
        awoke = true;
        // Outlets are connected before the panel wakes up.
        if (auto label = messageLabel.lock())
            label->setText("ready");
    }
};

class MMSampleController : public UIViewController {
public:
    std::weak_ptr<UIView> panel;
};

class RegistryTests : public ::testing::Test {
protected:
    InterfaceRegistry& interfaces = InterfaceRegistry::shared();
    ClassRegistry& classes = ClassRegistry::shared();
    std::vector<std::string> registered;

    void TearDown() override
    {
        for (const auto& name : registered) {
            interfaces.unregisterInterface(name);
            classes.unregisterClass(name);
        }
        classes.setModuleName(ClassRegistry::defaultModuleName);
    }
    void registerFile(const std::string& name, InterfaceRegistry::Builder builder)
    {
        registered.push_back(name);
        interfaces.registerInterface(name, std::move(builder));
    }
};

std::shared_ptr<MMSamplePanel> buildPanel()
{
    auto panel = std::make_shared<MMSamplePanel>();
    auto label = UILabel::create();
    auto button = UIButton::create({0, 0, 60, 30});
    panel->addSubview(label);
    panel->addSubview(button);
    auto height = NSLayoutConstraint::create(panel, NSLayoutAttribute::Height, NSLayoutRelation::Equal, nullptr,
        NSLayoutAttribute::NotAnAttribute, 1, 90);
    height->setActive(true);
    panel->messageLabel = label;
    panel->doneButton = button;
    panel->tableHeight = height;
    std::weak_ptr<MMSamplePanel> weakPanel = panel;
    button->addTarget(UIControlEvents::TouchUpInside, [weakPanel] {
        if (auto target = weakPanel.lock())
            target->doneClick();
    });
    return panel;
}

} // namespace

// Tests the first/last object rule: each takes that one object and checks its class, so another
// class gives nullptr rather than a later object of the asked class.
TEST_F(RegistryTests, FirstAndLastObjects)
{
    registerFile("MMCarFooterView", [](const std::shared_ptr<UIResponder>&) -> InterfaceRegistry::Objects {
        auto deleteBar = UIView::create();
        deleteBar->setTag(1);
        return {deleteBar, buildPanel()};
    });
    const auto result = interfaces.load("MMCarFooterView");
    ASSERT_TRUE(result.succeeded());
    ASSERT_EQ(result.objects().size(), 2u);
    ASSERT_NE(result.first<UIView>(), nullptr);
    EXPECT_EQ(result.first<UIView>()->tag(), 1);
    EXPECT_EQ(result.first<MMSamplePanel>(), nullptr);
    EXPECT_NE(result.last<MMSamplePanel>(), nullptr);
    EXPECT_EQ(result.last<UILabel>(), nullptr);

    registerFile("EmptyFile", [](const std::shared_ptr<UIResponder>&) { return InterfaceRegistry::Objects{}; });
    EXPECT_EQ(interfaces.load("EmptyFile").last<UIView>(), nullptr);
}

// Tests that loading an unknown file, or a file with an owner of the wrong class, fails with a
// clear error and no objects.
TEST_F(RegistryTests, LoadFailures)
{
    const auto missing = interfaces.load("MMNoSuchView");
    EXPECT_FALSE(missing.succeeded());
    EXPECT_TRUE(missing.objects().empty());
    EXPECT_EQ(missing.first<UIView>(), nullptr);
    ASSERT_TRUE(missing.error().has_value());
    EXPECT_EQ(missing.error()->domain(), InterfaceRegistry::errorDomain);
    EXPECT_EQ(missing.error()->code(), InterfaceRegistry::NotFound);
    EXPECT_NE(missing.error()->localizedDescription().find("MMNoSuchView"), std::string::npos);

    registered.push_back("MMSampleController");
    interfaces.registerOwnedInterface<MMSampleController>("MMSampleController",
        [](const std::shared_ptr<MMSampleController>& owner) -> InterfaceRegistry::Objects {
            auto root = UIView::create();
            if (owner) {
                owner->panel = root;
                owner->setView(root);
            }
            return {root};
        });
    const auto wrongOwner = interfaces.load("MMSampleController", UIViewController::create());
    EXPECT_FALSE(wrongOwner.succeeded());
    EXPECT_EQ(wrongOwner.error()->code(), InterfaceRegistry::WrongOwner);

    auto owner = std::make_shared<MMSampleController>();
    const auto loaded = interfaces.load("MMSampleController", owner);
    ASSERT_TRUE(loaded.succeeded());
    EXPECT_EQ(owner->panel.lock(), loaded.first<UIView>());
    EXPECT_TRUE(interfaces.load("MMSampleController").succeeded());
}

// Tests that outlets, constraint outlets and actions are connected when awakeFromNib runs, and
// that the action works afterwards.
TEST_F(RegistryTests, OutletsAndActionsBeforeAwake)
{
    registerFile("MMSamplePanel", [](const std::shared_ptr<UIResponder>&) -> InterfaceRegistry::Objects {
        return {buildPanel()};
    });
    auto panel = interfaces.load("MMSamplePanel").last<MMSamplePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->awoke);
    EXPECT_EQ(panel->messageLabel.lock()->text(), "ready");
    ASSERT_NE(panel->tableHeight.lock(), nullptr);
    panel->tableHeight.lock()->setConstant(3 * 45);
    EXPECT_EQ(panel->tableHeight.lock()->constant(), 135);
    panel->doneButton.lock()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(panel->doneClicks, 1);
}

// Tests that every view of a file wakes once, children before parents, including views that came
// from another file loaded inside the builder; the owner does not wake.
TEST_F(RegistryTests, AwakeFromNibOrder)
{
    auto woken = std::make_shared<std::vector<std::string>>();
    registerFile("Inner", [woken](const std::shared_ptr<UIResponder>&) -> InterfaceRegistry::Objects {
        auto inner = std::make_shared<WakingView>("inner", woken);
        inner->addSubview(std::make_shared<WakingView>("inner.child", woken));
        return {inner};
    });
    registerFile("Outer", [woken](const std::shared_ptr<UIResponder>&) -> InterfaceRegistry::Objects {
        auto outer = std::make_shared<WakingView>("outer", woken);
        outer->addSubview(std::make_shared<WakingView>("outer.child", woken));
        outer->addSubview(InterfaceRegistry::shared().load("Inner").first<UIView>());
        return {outer, std::make_shared<WakingView>("second", woken)};
    });
    struct WakingOwner : UIViewController {
        bool woke = false;
        void awakeFromNib() override { woke = true; }
    };
    auto owner = std::make_shared<WakingOwner>();
    ASSERT_TRUE(interfaces.load("Outer", owner).succeeded());
    EXPECT_EQ(*woken, (std::vector<std::string>{"inner.child", "inner", "outer.child", "outer", "second"}));
    EXPECT_FALSE(owner->woke);
}

// Tests class lookup by plain and module-prefixed names, and that unknown names, foreign
// prefixes and classes of another kind give nullptr.
TEST_F(RegistryTests, ClassRegistryLookup)
{
    registered.push_back("MMHomeViewController");
    registered.push_back("MMSamplePanel");
    classes.registerClass<MMSampleController>("MMHomeViewController");
    classes.registerClass<MMSamplePanel>("MMSamplePanel");
    classes.setModuleName("Exec");

    auto plain = classes.create<UIViewController>("MMHomeViewController");
    auto prefixed = classes.create<UIViewController>("Exec.MMHomeViewController");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(prefixed, nullptr);
    EXPECT_NE(plain, prefixed);
    EXPECT_NE(std::dynamic_pointer_cast<MMSampleController>(prefixed), nullptr);

    EXPECT_EQ(classes.create("Other.MMHomeViewController"), nullptr);
    EXPECT_EQ(classes.create("Exec.MMUnknownViewController"), nullptr);
    EXPECT_EQ(classes.create("Exe.MMHomeViewController"), nullptr);
    EXPECT_EQ(classes.create(""), nullptr);
    EXPECT_NE(classes.create("Exec.MMSamplePanel"), nullptr);
    EXPECT_EQ(classes.create<UIViewController>("Exec.MMSamplePanel"), nullptr);
}

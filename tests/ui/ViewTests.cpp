#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

std::vector<UIView*> order(const UIView& parent)
{
    std::vector<UIView*> result;
    for (const auto& child : parent.subviews())
        result.push_back(child.get());
    return result;
}

// Records its layout passes and window moves.
class RecordingView : public UIView {
public:
    using UIView::UIView;
    std::vector<std::string>* log = nullptr;
    std::string name;
    void layoutSubviews() override
    {
        if (log)
            log->push_back(name);
    }
    void didMoveToWindow() override { ++windowMoves; }
    int windowMoves = 0;
};

// A view that can take the focus, and may refuse to give it up.
class FocusableView : public UIView {
public:
    bool canBecomeFirstResponder() const override { return true; }
    bool canResignFirstResponder() const override { return allowsResign; }
    bool allowsResign = true;
};

} // namespace

// Tests that subviews can be inserted at an index, above or below a sibling, and reordered, and
// that adding a subview again or to another parent moves it.
TEST(ViewTests, TreeOrderOperations)
{
    auto parent = UIView::create();
    auto a = UIView::create();
    auto b = UIView::create();
    auto c = UIView::create();
    parent->addSubview(a);
    parent->addSubview(b);
    parent->insertSubview(c, 0);
    EXPECT_EQ(order(*parent), (std::vector<UIView*>{c.get(), a.get(), b.get()}));
    parent->bringSubviewToFront(c.get());
    EXPECT_EQ(order(*parent), (std::vector<UIView*>{a.get(), b.get(), c.get()}));
    parent->sendSubviewToBack(b.get());
    EXPECT_EQ(order(*parent), (std::vector<UIView*>{b.get(), a.get(), c.get()}));
    parent->insertSubviewAbove(b, a.get());
    EXPECT_EQ(order(*parent), (std::vector<UIView*>{a.get(), b.get(), c.get()}));
    parent->insertSubviewBelow(c, a.get());
    EXPECT_EQ(order(*parent), (std::vector<UIView*>{c.get(), a.get(), b.get()}));

    auto other = UIView::create();
    other->addSubview(a);
    EXPECT_EQ(order(*parent), (std::vector<UIView*>{c.get(), b.get()}));
    EXPECT_EQ(a->superview(), other);
    b->removeFromSuperview();
    EXPECT_EQ(b->superview(), nullptr);
    EXPECT_EQ(order(*parent), (std::vector<UIView*>{c.get()}));
}

// Tests that a view cannot be added inside itself or its own subtree, and that children point to
// their parent only weakly.
TEST(ViewTests, RejectsCyclesAndHoldsParentWeakly)
{
    auto parent = UIView::create();
    auto child = UIView::create();
    parent->addSubview(child);
    child->addSubview(parent);
    child->addSubview(child);
    EXPECT_TRUE(child->subviews().empty());
    EXPECT_EQ(parent->superview(), nullptr);
    std::weak_ptr<UIView> weakParent = parent;
    parent.reset();
    EXPECT_TRUE(weakParent.expired());
    EXPECT_EQ(child->superview(), nullptr);
}

// Tests that viewWithTag finds the view itself or the first descendant depth first.
TEST(ViewTests, ViewWithTag)
{
    auto root = UIView::create();
    auto branch = UIView::create();
    auto deep = UIView::create();
    auto later = UIView::create();
    root->addSubview(branch);
    branch->addSubview(deep);
    root->addSubview(later);
    root->setTag(1);
    deep->setTag(7);
    later->setTag(7);
    EXPECT_EQ(root->viewWithTag(1), root);
    EXPECT_EQ(root->viewWithTag(7), deep);
    EXPECT_EQ(later->viewWithTag(7), later);
    EXPECT_EQ(root->viewWithTag(99), nullptr);
}

// Tests that bounds keep the centre when resized, and that points convert between branches, to the
// window (nullptr), and between windows through the screen, following bounds origins (scroll offsets).
TEST(ViewTests, FrameBoundsAndConversion)
{
    auto view = UIView::create({10, 20, 100, 50});
    view->setBounds({0, 0, 50, 30});
    EXPECT_EQ(view->frame(), (CGRect{35, 30, 50, 30}));
    view->setCenter({100, 100});
    EXPECT_EQ(view->frame(), (CGRect{75, 85, 50, 30}));

    auto window = UIWindow::create({0, 100, 375, 500});
    auto scroller = UIView::create({0, 50, 375, 300});
    scroller->setBounds({0, 200, 375, 300});
    auto row = UIView::create({15, 240, 100, 40});
    auto side = UIView::create({200, 10, 50, 50});
    window->addSubview(scroller);
    scroller->addSubview(row);
    window->addSubview(side);

    EXPECT_EQ(row->convertPointToView({5, 5}, nullptr), (CGPoint{20, 95}));
    EXPECT_EQ(row->convertPointToView({5, 5}, side.get()), (CGPoint{-180, 85}));
    EXPECT_EQ(side->convertPointFromView({5, 5}, row.get()), (CGPoint{-180, 85}));
    EXPECT_EQ(row->convertRectToView(row->bounds(), window.get()), (CGRect{15, 90, 100, 40}));
    EXPECT_EQ(window->convertRectFromView({0, 0, 10, 10}, row.get()), (CGRect{15, 90, 10, 10}));
    EXPECT_EQ(row->convertPointToScreen({0, 0}), (CGPoint{15, 190}));

    auto otherWindow = UIWindow::create({0, 0, 375, 812});
    auto target = UIView::create({10, 10, 20, 20});
    otherWindow->addSubview(target);
    EXPECT_EQ(row->convertPointToView({0, 0}, target.get()), (CGPoint{5, 180}));
}

// Tests that a layout pass runs only when needed, top-down, and again after a resize.
TEST(ViewTests, LayoutPassRunsTopDownWhenNeeded)
{
    std::vector<std::string> log;
    auto parent = std::make_shared<RecordingView>(CGRect{0, 0, 100, 100});
    auto child = std::make_shared<RecordingView>(CGRect{0, 0, 10, 10});
    parent->log = child->log = &log;
    parent->name = "parent";
    child->name = "child";
    parent->addSubview(child);
    parent->layoutIfNeeded();
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child"}));
    log.clear();
    parent->layoutIfNeeded();
    EXPECT_TRUE(log.empty());
    child->setFrame({0, 0, 20, 20});
    parent->layoutIfNeeded();
    EXPECT_EQ(log, (std::vector<std::string>{"child"}));
    log.clear();
    child->setFrame({5, 5, 20, 20});
    parent->layoutIfNeeded();
    EXPECT_TRUE(log.empty()) << "a move without a resize needs no layout";
}

// Tests the sizing defaults: no intrinsic size, sizeToFit keeps the size, priorities 250 / 750.
TEST(ViewTests, SizingDefaults)
{
    auto view = UIView::create({1, 2, 30, 40});
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric}));
    view->sizeToFit();
    EXPECT_EQ(view->frame(), (CGRect{1, 2, 30, 40}));
    EXPECT_EQ(view->contentHuggingPriority(UILayoutConstraintAxis::Horizontal), 250);
    EXPECT_EQ(view->contentCompressionResistancePriority(UILayoutConstraintAxis::Vertical), 750);
    view->setContentHuggingPriority(751, UILayoutConstraintAxis::Vertical);
    EXPECT_EQ(view->contentHuggingPriority(UILayoutConstraintAxis::Vertical), 751);
    EXPECT_EQ(view->contentHuggingPriority(UILayoutConstraintAxis::Horizontal), 250);
    EXPECT_TRUE(view->translatesAutoresizingMaskIntoConstraints);
}

// Tests that the focus needs a window, moves between responders, and that endEditing resigns it
// only inside the view's subtree (forcing past a responder that refuses).
TEST(ViewTests, FirstResponderAndEndEditing)
{
    auto loose = std::make_shared<FocusableView>();
    EXPECT_FALSE(loose->becomeFirstResponder());

    auto window = UIWindow::create();
    auto form = UIView::create();
    auto field = std::make_shared<FocusableView>();
    auto other = std::make_shared<FocusableView>();
    window->addSubview(form);
    form->addSubview(field);
    window->addSubview(other);
    EXPECT_FALSE(form->becomeFirstResponder());
    EXPECT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(other->becomeFirstResponder());
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_TRUE(form->endEditing(false));
    EXPECT_TRUE(other->isFirstResponder()) << "outside the subtree";

    other->allowsResign = false;
    EXPECT_FALSE(field->becomeFirstResponder());
    EXPECT_FALSE(window->endEditing(false));
    EXPECT_TRUE(other->isFirstResponder());
    EXPECT_TRUE(window->endEditing(true));
    EXPECT_EQ(window->firstResponder(), nullptr);

    EXPECT_TRUE(field->becomeFirstResponder());
    form->removeFromSuperview();
    EXPECT_EQ(window->firstResponder(), nullptr) << "a view leaving the window loses the focus";
}

// Tests that moving a subtree into a window tells every view in it.
TEST(ViewTests, WindowMoveIsAnnounced)
{
    auto window = UIWindow::create();
    auto parent = std::make_shared<RecordingView>();
    auto child = std::make_shared<RecordingView>();
    parent->addSubview(child);
    EXPECT_EQ(child->windowMoves, 0);
    window->addSubview(parent);
    EXPECT_EQ(child->window(), window);
    EXPECT_EQ(child->windowMoves, 1);
    parent->removeFromSuperview();
    EXPECT_EQ(child->window(), nullptr);
    EXPECT_EQ(child->windowMoves, 2);
}

// A view that adds a child in its constructor, before anything holds it by a shared pointer.
class ViewWithChildFromConstructor : public UIView {
public:
    ViewWithChildFromConstructor()
    {
        child = UIView::create();
        addSubview(child);
    }
    std::shared_ptr<UIView> child;
};

// Tests that a child added in a constructor is linked back once its parent is attached, and that
// reordering it never duplicates it.
TEST(ViewTests, ChildAddedInConstructorIsAdoptedAndReorderedSafely)
{
    auto root = UIView::create();
    auto parent = std::make_shared<ViewWithChildFromConstructor>();
    parent->addSubview(UIView::create());
    parent->bringSubviewToFront(parent->child.get());
    ASSERT_EQ(parent->subviews().size(), 2u);
    EXPECT_EQ(parent->subviews().back(), parent->child);

    root->addSubview(parent);
    EXPECT_EQ(parent->child->superview(), parent);
    EXPECT_TRUE(parent->child->isDescendantOfView(root.get()));
}

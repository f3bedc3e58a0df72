#include "platform/ui/UIView.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/LayoutDiagnostics.h"
#include "platform/ui/layout/LayoutEngine.h"

#include <gtest/gtest.h>

namespace {

// A view with a fixed natural size, standing in for a label.
class FixedContentView : public UIView {
public:
    explicit FixedContentView(CGSize size) : size_(size) { }
    CGSize intrinsicContentSize() const override { return size_; }

private:
    CGSize size_;
};

class LayoutConstraintTest : public testing::Test {
protected:
    void SetUp() override { LayoutDiagnostics::clear(); }

    std::shared_ptr<UIView> addView(const std::shared_ptr<UIView>& parent, CGRect frame = CGRectZero)
    {
        auto view = UIView::create(frame);
        parent->addSubview(view);
        return view;
    }

    std::shared_ptr<UIView> root = UIView::create({ 0, 0, 375, 667 });
};

// Tests anchors: constraints come back inactive, activation installs them on the nearest common
// ancestor, and deactivation takes them out of the layout.
TEST_F(LayoutConstraintTest, AnchorsMakeConstraintsToActivate)
{
    auto header = addView(root);
    auto body = addView(root);
    header->translatesAutoresizingMaskIntoConstraints = false;
    body->translatesAutoresizingMaskIntoConstraints = false;
    auto headerConstraints = std::vector {
        leftOf(header).constraintEqualTo(leftOf(root), 20),
        rightOf(header).constraintEqualTo(rightOf(root), -20),
        topOf(header).constraintEqualTo(topOf(root)),
        heightOf(header).constraintEqualToConstant(44),
    };
    auto bodyTop = topOf(body).constraintEqualTo(bottomOf(header), 8);
    auto bodyConstraints = std::vector {
        bodyTop,
        leftOf(body).constraintEqualTo(leftOf(header)),
        widthOf(body).constraintEqualToMultiplied(widthOf(header), 0.5),
        heightOf(body).constraintGreaterThanOrEqualToConstant(100),
    };
    EXPECT_FALSE(bodyTop->isActive());
    NSLayoutConstraint::activateConstraints(headerConstraints);
    NSLayoutConstraint::activateConstraints(bodyConstraints);
    EXPECT_TRUE(bodyTop->isActive());
    EXPECT_EQ(bodyTop->holdingView(), root);
    EXPECT_EQ(headerConstraints[3]->holdingView(), header);
    root->layoutIfNeeded();
    EXPECT_EQ(header->frame(), CGRect(20, 0, 335, 44));
    EXPECT_EQ(body->frame(), CGRect(20, 52, 167.5, 100));

    bodyTop->setActive(false);
    EXPECT_FALSE(bodyTop->isActive());
    bodyTop = topOf(body).constraintEqualTo(topOf(root), 300);
    bodyTop->setActive(true);
    root->layoutIfNeeded();
    EXPECT_EQ(body->frame().origin.y, 300);
}

// Tests that views keeping their frames are fixed points for the constrained ones, including a
// frame that moves, and that constraints across branches go through the common ancestor.
TEST_F(LayoutConstraintTest, FixedFramesAndOtherBranches)
{
    auto navigationBar = addView(root, { 0, 20, 375, 44 });
    auto left = addView(root);
    auto right = addView(root);
    auto leftItem = addView(left);
    auto rightItem = addView(right);
    makeConstraints(left, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(navigationBar));
        make.attributes({ NSLayoutAttribute::Left, NSLayoutAttribute::Bottom }).equalToSuperview();
        make.width.equalToSuperview().multipliedBy(0.5);
    });
    makeConstraints(right, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(navigationBar)).offset(100);
        make.attributes({ NSLayoutAttribute::Right, NSLayoutAttribute::Bottom }).equalToSuperview();
        make.left.equalTo(rightOf(left));
    });
    makeConstraints(leftItem, [](ConstraintMaker& make) {
        make.attributes({ NSLayoutAttribute::Left, NSLayoutAttribute::Top }).equalToSuperview().offset(10);
        make.size.equalTo(CGSize { 50, 150 });
    });
    makeConstraints(rightItem, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(leftItem)).offset(5);
        make.left.equalTo(rightOf(leftItem)).offset(5);
        make.size.equalTo(leftItem);
    });
    root->layoutIfNeeded();
    EXPECT_EQ(left->frame(), CGRect(0, 64, 187.5, 603));
    EXPECT_EQ(rightItem->frame(), CGRect(-122.5, 65, 50, 150));

    navigationBar->setFrame({ 0, 0, 375, 44 });
    root->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(right->frame().origin.y, 144);
    EXPECT_EQ(rightItem->frame().origin.y, 65);
    EXPECT_EQ(navigationBar->frame(), CGRect(0, 0, 375, 44));
}

// Tests that views leaving the tree or dying take their constraints with them, and that a line
// needing a superview the view lacks is reported instead of made.
TEST_F(LayoutConstraintTest, RemovedAndDeadViewsDropOut)
{
    auto anchorView = addView(root);
    auto follower = addView(root);
    makeConstraints(anchorView, [](ConstraintMaker& make) {
        make.attributes({ NSLayoutAttribute::Left, NSLayoutAttribute::Top }).equalToSuperview();
        make.size.equalTo(CGSize { 100, 100 });
    });
    makeConstraints(follower, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalTo(bottomOf(anchorView)).priorityHigh();
        make.top.greaterThanOrEqualTo(20);
        make.top.equalToSuperview().priority(1);
        make.size.equalTo(CGSize { 10, 10 });
    });
    root->layoutIfNeeded();
    EXPECT_EQ(follower->frame().origin.y, 100);

    anchorView->removeFromSuperview();
    root->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(follower->frame().origin.y, 20);

    root->addSubview(anchorView);
    root->layoutIfNeeded();
    anchorView.reset();
    root->subviews().back()->removeFromSuperview();
    root->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(follower->frame().origin.y, 20);

    auto orphan = UIView::create();
    EXPECT_TRUE(makeConstraints(orphan, [](ConstraintMaker& make) { make.edges.equalToSuperview(); }).empty());
    EXPECT_TRUE(makeConstraints(std::shared_ptr<UIView>(), [](ConstraintMaker& make) { make.width.equalTo(1); }).empty());
    EXPECT_FALSE(LayoutDiagnostics::messages().empty());
}

// Tests the fitting size of a cell's content: its height comes from the content and the insets
// around it, and measuring leaves the frames alone.
TEST_F(LayoutConstraintTest, FittingSizeMeasuresWithoutMovingViews)
{
    auto content = UIView::create({ 0, 0, 375, 10 });
    auto title = std::make_shared<FixedContentView>(CGSize { 120, 20 });
    auto detail = std::make_shared<FixedContentView>(CGSize { 200, 34 });
    content->addSubview(title);
    content->addSubview(detail);
    makeConstraints(title, [](ConstraintMaker& make) {
        make.attributes({ NSLayoutAttribute::Left, NSLayoutAttribute::Top }).equalToSuperview().offset(15);
        make.right.lessThanOrEqualToSuperview().offset(-15);
    });
    makeConstraints(detail, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(title)).offset(10);
        make.left.equalTo(leftOf(title));
        make.attributes({ NSLayoutAttribute::Right, NSLayoutAttribute::Bottom }).equalToSuperview().offset(-15);
    });

    EXPECT_EQ(LayoutEngine::fittingSize(*content, UILayoutFittingCompressedSize), (CGSize { 230, 94 }));
    EXPECT_EQ(LayoutEngine::fittingSize(*content, { 375, 0 }, UILayoutPriorityRequired), (CGSize { 375, 94 }));
    EXPECT_EQ(content->frame(), CGRect(0, 0, 375, 10));
    EXPECT_EQ(title->frame(), CGRectZero);
}


// Tests that a frame the solver had to refuse comes back once it fits again: a cell going from
// 44 to 30 (too short for its badge's required constraints) and then to 100 puts the badge, tied
// to its bottom, at the bottom again, and the refusal is reported.
TEST_F(LayoutConstraintTest, RefusedFrameComesBackWhenItFitsAgain)
{
    auto cell = addView(root, { 0, 0, 375, 44 });
    auto badge = addView(cell);
    makeConstraints(badge, [&](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-10);
        make.bottom.equalToSuperview().offset(-7);
        make.size.equalTo(CGSize { 20, 30 });
        make.top.greaterThanOrEqualTo(topOf(cell));
    });
    const auto layOut = [&](CGFloat height) {
        cell->setFrame({ 0, 0, 375, height });
        root->setNeedsLayout();
        root->layoutIfNeeded();
    };
    layOut(44);
    EXPECT_EQ(badge->frame(), CGRect(345, 7, 20, 30));
    layOut(30);
    EXPECT_FALSE(LayoutDiagnostics::messages().empty());
    layOut(100);
    EXPECT_EQ(cell->frame(), CGRect(0, 0, 375, 100));
    EXPECT_EQ(badge->frame(), CGRect(345, 63, 20, 30));
    layOut(44);
    EXPECT_EQ(badge->frame(), CGRect(345, 7, 20, 30));
}

}

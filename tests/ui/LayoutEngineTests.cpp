#include "platform/ui/UIView.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/LayoutDiagnostics.h"
#include "platform/ui/layout/LayoutEngine.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// A view whose natural size the test sets, standing in for a label or a button.
class FakeIntrinsicView : public UIView {
public:
    static std::shared_ptr<FakeIntrinsicView> create(CGSize size)
    {
        auto view = std::make_shared<FakeIntrinsicView>();
        view->size_ = size;
        return view;
    }
    CGSize intrinsicContentSize() const override { return size_; }
    void setIntrinsicSize(CGSize size)
    {
        size_ = size;
        invalidateIntrinsicContentSize();
    }

private:
    CGSize size_;
};

class LayoutEngineTest : public testing::Test {
protected:
    void SetUp() override { LayoutDiagnostics::clear(); }

    std::shared_ptr<UIView> addView(const std::shared_ptr<UIView>& parent)
    {
        auto view = UIView::create();
        parent->addSubview(view);
        return view;
    }
    std::shared_ptr<FakeIntrinsicView> addIntrinsicView(const std::shared_ptr<UIView>& parent, CGSize size)
    {
        auto view = FakeIntrinsicView::create(size);
        parent->addSubview(view);
        return view;
    }
    void layout() { root->layoutIfNeeded(); }

    std::shared_ptr<UIView> root = UIView::create({ 0, 0, 375, 667 });
};

// Tests that edges pinned to the superview with offsets and insets give the expected frames,
// nested inside a view that is itself laid out by constraints.
TEST_F(LayoutEngineTest, PinsEdgesToTheSuperviewWithOffsets)
{
    auto card = addView(root);
    auto content = addView(card);
    makeConstraints(card, [](ConstraintMaker& make) { make.edges.equalToSuperview().inset(15); });
    makeConstraints(content, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(10);
        make.right.equalToSuperview().offset(-20);
        make.top.equalTo(5);
        make.height.equalTo(45);
    });
    layout();

    EXPECT_EQ(card->frame(), CGRect(15, 15, 345, 637));
    EXPECT_EQ(content->frame(), CGRect(10, 5, 315, 45));
    EXPECT_FALSE(card->translatesAutoresizingMaskIntoConstraints);
}

// Tests sibling-relative edges, equal widths and centring, the shapes of button rows and panels.
TEST_F(LayoutEngineTest, RelatesSiblingsAndCentres)
{
    auto title = addView(root);
    auto cancel = addView(root);
    auto done = addView(root);
    auto badge = addView(root);
    makeConstraints(title, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.top.equalToSuperview().offset(64);
        make.height.equalTo(44);
    });
    makeConstraints(cancel, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.top.equalTo(bottomOf(title)).offset(10);
        make.height.equalTo(40);
    });
    makeConstraints(done, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(cancel)).offset(10);
        make.right.equalToSuperview().offset(-15);
        make.attributes({ NSLayoutAttribute::Top, NSLayoutAttribute::Height }).equalTo(cancel);
        make.width.equalTo(cancel);
    });
    makeConstraints(badge, [&](ConstraintMaker& make) {
        make.centerX.equalToSuperview();
        make.centerY.equalToSuperview().offset(-40);
        make.size.equalTo(CGSize { 100, 50 });
    });
    layout();

    EXPECT_EQ(cancel->frame(), CGRect(15, 118, 167.5, 40));
    EXPECT_EQ(done->frame(), CGRect(192.5, 118, 167.5, 40));
    EXPECT_EQ(badge->frame(), CGRect(137.5, 268.5, 100, 50));
}

// Tests that a multiplier scales sizes and positions, positions in the superview's own space.
TEST_F(LayoutEngineTest, MultipliersScaleSizesAndPositions)
{
    auto panel = addView(root);
    auto half = addView(panel);
    auto marker = addView(panel);
    makeConstraints(panel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(100);
        make.top.equalToSuperview().offset(200);
        make.size.equalTo(CGSize { 200, 300 });
    });
    makeConstraints(half, [&](ConstraintMaker& make) {
        make.attributes({ NSLayoutAttribute::Left, NSLayoutAttribute::Top }).equalToSuperview();
        make.width.equalTo(panel).multipliedBy(0.5);
        make.height.equalTo(panel).dividedBy(3);
    });
    makeConstraints(marker, [&](ConstraintMaker& make) {
        make.centerX.equalToSuperview().multipliedBy(0.5);
        make.bottom.equalToSuperview().multipliedBy(0.9);
        make.size.equalTo(CGSize { 20, 10 });
    });
    layout();

    EXPECT_EQ(half->frame(), CGRect(0, 0, 100, 100));
    EXPECT_EQ(marker->frame(), CGRect(40, 260, 20, 10));
}

// Tests that switching the priorities of two competing constraints kept as outlets moves the
// views on the next pass, back and forth (a row that collapses at 999 and shows at 1).
TEST_F(LayoutEngineTest, PrioritySwitchesChangeTheFrames)
{
    auto row = addView(root);
    auto below = addView(root);
    std::shared_ptr<NSLayoutConstraint> collapsed;
    std::shared_ptr<NSLayoutConstraint> expanded;
    makeConstraints(row, [&](ConstraintMaker& make) {
        make.attributes({ NSLayoutAttribute::Left, NSLayoutAttribute::Right, NSLayoutAttribute::Top }).equalToSuperview();
        collapsed = make.height.equalTo(0).priority(1).constraint();
        expanded = make.height.equalTo(45).priority(999).constraint();
    });
    makeConstraints(below, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(row)).offset(10);
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(30);
    });
    layout();
    EXPECT_EQ(below->frame().origin.y, 55);

    for (auto [collapsedPriority, expandedPriority, y] : { std::tuple { 999.0f, 1.0f, 10.0 }, std::tuple { 250.0f, 750.0f, 55.0 }, std::tuple { 751.0f, 750.0f, 10.0 } }) {
        collapsed->setPriority(collapsedPriority);
        expanded->setPriority(expandedPriority);
        EXPECT_TRUE(root->needsLayout() || row->needsLayout());
        layout();
        EXPECT_EQ(below->frame().origin.y, y) << collapsedPriority << " vs " << expandedPriority;
    }
}

// Tests that a kept constraint's constant change moves the views, and that updating through the
// builder changes the same constraint instead of adding one.
TEST_F(LayoutEngineTest, ConstantChangesAndUpdatesReuseTheConstraint)
{
    auto list = addView(root);
    auto footer = addView(root);
    std::shared_ptr<NSLayoutConstraint> tableHeight;
    makeConstraints(list, [&](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.top.equalToSuperview().offset(109);
        tableHeight = make.height.equalTo(3 * 45).constraint();
    });
    makeConstraints(footer, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(list));
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(44);
    });
    layout();
    EXPECT_EQ(footer->frame().origin.y, 244);

    tableHeight->setConstant(5 * 45);
    layout();
    EXPECT_EQ(list->frame(), CGRect(0, 109, 375, 225));
    EXPECT_EQ(footer->frame().origin.y, 334);

    std::size_t constraintCount = root->constraints().size() + list->constraints().size();
    auto updated = updateConstraints(list, [](ConstraintMaker& make) {
        make.height.equalTo(410);
        make.top.equalToSuperview().offset(133);
    });
    layout();
    ASSERT_EQ(updated.size(), 2u);
    EXPECT_EQ(updated[0], tableHeight);
    EXPECT_EQ(root->constraints().size() + list->constraints().size(), constraintCount);
    EXPECT_EQ(list->frame(), CGRect(0, 133, 375, 410));

    updateConstraints(list, [](ConstraintMaker& make) { make.width.equalTo(200); });
    layout();
    EXPECT_EQ(root->constraints().size() + list->constraints().size(), constraintCount + 1);
    EXPECT_EQ(list->frame().size.width, 375) << "the new width contradicts the pinned edges and is broken";
}

// Tests that remaking replaces every constraint the builder made for the view and only those.
TEST_F(LayoutEngineTest, RemakeReplacesTheBuilderConstraints)
{
    auto line = addView(root);
    auto cancel = addView(root);
    auto done = addView(root);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.top.equalToSuperview().offset(100);
        make.height.equalTo(0.5);
    });
    makeConstraints(cancel, [&](ConstraintMaker& make) {
        make.attributes({ NSLayoutAttribute::Left, NSLayoutAttribute::Bottom }).equalToSuperview();
        make.top.equalTo(bottomOf(line));
        make.width.equalToSuperview().multipliedBy(0.5);
    });
    makeConstraints(done, [&](ConstraintMaker& make) {
        make.attributes({ NSLayoutAttribute::Right, NSLayoutAttribute::Bottom }).equalToSuperview();
        make.top.equalTo(bottomOf(line));
        make.width.equalToSuperview().multipliedBy(0.5);
    });
    auto handMade = NSLayoutConstraint::create(done, NSLayoutAttribute::Height, NSLayoutRelation::GreaterThanOrEqual,
        nullptr, NSLayoutAttribute::NotAnAttribute, 1, 44);
    handMade->setActive(true);
    layout();
    EXPECT_EQ(done->frame(), CGRect(187.5, 100.5, 187.5, 566.5));

    cancel->removeFromSuperview();
    remakeConstraints(done, [&](ConstraintMaker& make) {
        make.attributes({ NSLayoutAttribute::Left, NSLayoutAttribute::Right, NSLayoutAttribute::Bottom }).equalToSuperview();
        make.top.equalTo(bottomOf(line));
    });
    layout();
    EXPECT_EQ(done->frame(), CGRect(0, 100.5, 375, 566.5));
    EXPECT_EQ(ConstraintMaker::installedConstraints(*done).size(), 4u);
    EXPECT_TRUE(handMade->isActive());
}

// Tests inequalities: a list as tall as its rows but never past the room it has, and a strip at
// least as wide as the screen that grows with its last item.
TEST_F(LayoutEngineTest, InequalitiesBoundSizes)
{
    auto list = addView(root);
    std::shared_ptr<NSLayoutConstraint> rowsHeight;
    makeConstraints(list, [&](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(100);
        make.horizontalEdges.equalToSuperview();
        rowsHeight = make.height.equalTo(3 * 45).priorityHigh().constraint();
        make.bottom.lessThanOrEqualToSuperview().offset(-67);
    });
    auto strip = addView(root);
    auto last = addView(strip);
    makeConstraints(strip, [](ConstraintMaker& make) {
        make.attributes({ NSLayoutAttribute::Left, NSLayoutAttribute::Top }).equalToSuperview();
        make.width.greaterThanOrEqualTo(375);
        make.height.equalTo(40);
    });
    std::shared_ptr<NSLayoutConstraint> lastLeft;
    makeConstraints(last, [&](ConstraintMaker& make) {
        lastLeft = make.left.equalToSuperview().offset(100).constraint();
        make.width.equalTo(80);
        make.right.lessThanOrEqualToSuperview().offset(-15);
        make.verticalEdges.equalToSuperview();
    });
    layout();
    EXPECT_EQ(list->frame().size.height, 135);
    EXPECT_EQ(strip->frame().size.width, 375);

    rowsHeight->setConstant(20 * 45);
    lastLeft->setConstant(400);
    layout();
    EXPECT_EQ(list->frame().size.height, 500);
    EXPECT_EQ(strip->frame().size.width, 495);
}

// Tests intrinsic sizes: the view with lower hugging stretches, the one with lower compression
// resistance shrinks, a container takes its height from its content, and a changed intrinsic
// size is picked up on the next pass.
TEST_F(LayoutEngineTest, IntrinsicSizesHugAndResist)
{
    auto row = addView(root);
    auto name = addIntrinsicView(row, { 100, 20 });
    auto price = addIntrinsicView(row, { 80, 20 });
    makeConstraints(row, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(50);
        make.left.equalToSuperview();
        make.width.equalTo(375);
    });
    name->setContentHuggingPriority(251, UILayoutConstraintAxis::Horizontal);
    makeConstraints(name, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(10);
        make.top.equalToSuperview().offset(15);
        make.bottom.lessThanOrEqualToSuperview().offset(-15);
    });
    makeConstraints(price, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(name)).offset(10);
        make.right.equalToSuperview().offset(-10);
        make.bottom.equalToSuperview().offset(-15);
    });
    layout();
    EXPECT_EQ(name->frame(), CGRect(10, 15, 100, 20));
    EXPECT_EQ(price->frame(), CGRect(120, 15, 245, 20));
    EXPECT_EQ(row->frame().size.height, 50);

    updateConstraints(row, [](ConstraintMaker& make) { make.width.equalTo(150); });
    price->setContentCompressionResistancePriority(749, UILayoutConstraintAxis::Horizontal);
    layout();
    EXPECT_EQ(name->frame().size.width, 100);
    EXPECT_EQ(price->frame().size.width, 20);

    price->setContentCompressionResistancePriority(751, UILayoutConstraintAxis::Horizontal);
    name->setIntrinsicSize({ 60, 40 });
    layout();
    EXPECT_EQ(name->frame().size.width, 40);
    EXPECT_EQ(price->frame().size.width, 80);
    EXPECT_EQ(row->frame().size.height, 70);
}

// Tests that contradicting required constraints neither crash nor hang: one is broken and
// reported, the rest still lay out, and the broken one comes back once it fits again.
TEST_F(LayoutEngineTest, UnsatisfiableConstraintsAreBrokenAndReported)
{
    auto view = addView(root);
    std::vector<std::shared_ptr<NSLayoutConstraint>> first = makeConstraints(view, [](ConstraintMaker& make) {
        make.attributes({ NSLayoutAttribute::Left, NSLayoutAttribute::Top }).equalToSuperview();
        make.width.equalTo(100);
        make.height.equalTo(30);
    });
    auto second = makeConstraints(view, [](ConstraintMaker& make) { make.width.equalTo(200); });
    layout();
    EXPECT_EQ(view->frame(), CGRect(0, 0, 100, 30));
    ASSERT_FALSE(LayoutDiagnostics::messages().empty());
    EXPECT_NE(LayoutDiagnostics::messages().back().find("unable to satisfy"), std::string::npos);

    std::size_t reported = LayoutDiagnostics::messages().size();
    root->setNeedsLayout();
    layout();
    EXPECT_EQ(LayoutDiagnostics::messages().size(), reported) << "an unchanged broken constraint is reported once";

    ASSERT_EQ(first[2]->firstAttribute(), NSLayoutAttribute::Width);
    first[2]->setActive(false);
    layout();
    EXPECT_EQ(view->frame(), CGRect(0, 0, 200, 30));
}

}

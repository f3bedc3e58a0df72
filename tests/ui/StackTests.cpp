#include "platform/ui/UIStackView.h"

#include <gtest/gtest.h>

namespace {

// A view with a natural size, as labels and buttons have.
class SizedView : public UIView {
public:
    explicit SizedView(CGSize natural) : natural_(natural) {}
    CGSize intrinsicContentSize() const override { return natural_; }

private:
    CGSize natural_;
};

std::vector<CGRect> framesOf(const UIStackView& stack)
{
    std::vector<CGRect> frames;
    for (const auto& view : stack.arrangedSubviews())
        frames.push_back(view->frame());
    return frames;
}

std::shared_ptr<UIStackView> stackOf(std::vector<CGSize> sizes, CGRect frame = {0, 0, 300, 40})
{
    auto stack = UIStackView::create(frame);
    for (const auto& size : sizes)
        stack->addArrangedSubview(std::make_shared<SizedView>(size));
    return stack;
}

// Tests where each distribution puts three views of natural widths 40, 60 and 100 in 300 points.
TEST(StackTests, DistributionsAlongTheAxis)
{
    struct Case {
        UIStackViewDistribution distribution;
        std::vector<CGRect> frames;
    };
    const Case cases[] = {
        // The extra 80 points go to the first view that hugs least (all equal: the first).
        {UIStackViewDistribution::Fill, {{0, 0, 120, 40}, {130, 0, 60, 40}, {200, 0, 100, 40}}},
        {UIStackViewDistribution::FillEqually, {{0, 0, 280.0 / 3, 40}, {280.0 / 3 + 10, 0, 280.0 / 3, 40}, {2 * 280.0 / 3 + 20, 0, 280.0 / 3, 40}}},
        {UIStackViewDistribution::FillProportionally, {{0, 0, 56, 40}, {66, 0, 84, 40}, {160, 0, 140, 40}}},
        {UIStackViewDistribution::EqualSpacing, {{0, 0, 40, 40}, {90, 0, 60, 40}, {200, 0, 100, 40}}},
    };
    for (const auto& c : cases) {
        auto stack = stackOf({{40, 20}, {60, 20}, {100, 20}});
        stack->setSpacing(10);
        stack->setDistribution(c.distribution);
        stack->layoutIfNeeded();
        const auto frames = framesOf(*stack);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_DOUBLE_EQ(frames[i].minX(), c.frames[i].minX()) << static_cast<int>(c.distribution) << " view " << i;
            EXPECT_DOUBLE_EQ(frames[i].width(), c.frames[i].width()) << static_cast<int>(c.distribution) << " view " << i;
        }
    }
}

// Tests the placement across the axis for each alignment, in a vertical stack.
TEST(StackTests, AlignmentsAcrossTheAxis)
{
    struct Case {
        UIStackViewAlignment alignment;
        CGFloat x;
        CGFloat width;
    };
    const Case cases[] = {
        {UIStackViewAlignment::Fill, 0, 200},
        {UIStackViewAlignment::Leading, 0, 50},
        {UIStackViewAlignment::Center, 75, 50},
        {UIStackViewAlignment::Trailing, 150, 50},
    };
    for (const auto& c : cases) {
        auto stack = stackOf({{50, 30}, {50, 30}}, {0, 0, 200, 60});
        stack->setAxis(UILayoutConstraintAxis::Vertical);
        stack->setAlignment(c.alignment);
        stack->layoutIfNeeded();
        const auto frames = framesOf(*stack);
        EXPECT_EQ(frames[1], (CGRect{c.x, 30, c.width, 30})) << static_cast<int>(c.alignment);
    }
}

// Tests that hidden arranged views take no space, and that removing an arranged view keeps it as
// a subview while removing it from the stack drops it from the arranged views.
TEST(StackTests, HiddenAndRemovedArrangedViews)
{
    auto stack = stackOf({{40, 20}, {60, 20}, {100, 20}});
    stack->setDistribution(UIStackViewDistribution::FillEqually);
    stack->arrangedSubviews()[1]->setHidden(true);
    stack->setNeedsLayout();
    stack->layoutIfNeeded();
    EXPECT_EQ(stack->arrangedSubviews()[0]->frame(), (CGRect{0, 0, 150, 40}));
    EXPECT_EQ(stack->arrangedSubviews()[2]->frame(), (CGRect{150, 0, 150, 40}));
    EXPECT_EQ(stack->intrinsicContentSize(), (CGSize{140, 20}));

    auto first = stack->arrangedSubviews()[0];
    stack->removeArrangedSubview(first.get());
    EXPECT_EQ(stack->arrangedSubviews().size(), 2u);
    EXPECT_EQ(first->superview(), stack);
    auto last = stack->arrangedSubviews()[1];
    last->removeFromSuperview();
    EXPECT_EQ(stack->arrangedSubviews().size(), 1u);
    stack->insertArrangedSubview(last, 0);
    EXPECT_EQ(stack->arrangedSubviews().front(), last);
}

} // namespace

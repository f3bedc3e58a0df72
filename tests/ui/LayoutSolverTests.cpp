#include "platform/ui/layout/SimplexSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace {

using Relation = SolverConstraint::Relation;

SolverConstraint equal(LinearExpression left, LinearExpression right, double priority = SolverConstraint::requiredPriority)
{
    return SolverConstraint(left - right, Relation::equal, priority);
}

SolverConstraint atMost(LinearExpression left, LinearExpression right, double priority = SolverConstraint::requiredPriority)
{
    return SolverConstraint(left - right, Relation::lessThanOrEqual, priority);
}

SolverConstraint atLeast(LinearExpression left, LinearExpression right, double priority = SolverConstraint::requiredPriority)
{
    return SolverConstraint(left - right, Relation::greaterThanOrEqual, priority);
}

// How far a constraint is from holding with the variables' current values.
double violation(const SolverConstraint& constraint)
{
    double value = constraint.expression().value();
    switch (constraint.relation()) {
    case Relation::equal:
        return std::abs(value);
    case Relation::lessThanOrEqual:
        return std::max(0.0, value);
    case Relation::greaterThanOrEqual:
        return std::max(0.0, -value);
    }
    return 0;
}

// The total violation at each priority level, the quantity the solver minimises level by level.
std::map<double, double> errorsByPriority(SimplexSolver& solver, const std::vector<SolverConstraint>& constraints)
{
    solver.updateVariables();
    std::map<double, double> errors;
    for (const auto& constraint : constraints) {
        if (solver.hasConstraint(constraint))
            errors[constraint.priority()] += violation(constraint);
    }
    return errors;
}

class LayoutSolverTest : public testing::Test {
protected:
    void add(const SolverConstraint& constraint) { ASSERT_TRUE(solver.addConstraint(constraint)); }
    double valueOf(const SolverVariable& variable)
    {
        solver.updateVariables();
        return variable.value();
    }

    SimplexSolver solver;
    SolverVariable left { "left" };
    SolverVariable width { "width" };
    SolverVariable right { "right" };
};

// Tests that required equalities and inequalities are met exactly.
TEST_F(LayoutSolverTest, SolvesRequiredEqualitiesAndInequalities)
{
    add(equal(right, left + width));
    add(equal(left, 15));
    add(atLeast(width, 40));
    add(atMost(right, 100));
    add(equal(width, 500, 750));

    EXPECT_DOUBLE_EQ(valueOf(left), 15);
    EXPECT_DOUBLE_EQ(valueOf(width), 85);
    EXPECT_DOUBLE_EQ(valueOf(right), 100);
}

// Tests that a higher priority wins however many lower ones pull the other way, and that equal
// priorities share the error by weight.
TEST_F(LayoutSolverTest, HigherPrioritiesWinOutright)
{
    add(equal(width, 10, 251));
    add(equal(width, 300, 250));
    add(equal(LinearExpression(width) * 2, 600, 250));
    add(equal(LinearExpression(width) * 3, 900, 250));
    EXPECT_DOUBLE_EQ(valueOf(width), 10);

    SimplexSolver tie;
    SolverVariable x;
    ASSERT_TRUE(tie.addConstraint(equal(x, 0, 500)));
    ASSERT_TRUE(tie.addConstraint(equal(x, 30, 500)));
    ASSERT_TRUE(tie.addConstraint(equal(x, 30, 500)));
    tie.updateVariables();
    EXPECT_DOUBLE_EQ(x.value(), 30);
}

// Tests that swapping the priorities of two competing constraints at run time swaps the winner,
// back and forth, including through the required level.
TEST_F(LayoutSolverTest, ChangingPrioritiesChangesTheWinner)
{
    SolverConstraint collapsed = equal(width, 0, 250);
    SolverConstraint expanded = equal(width, 120, 750);
    add(collapsed);
    add(expanded);
    EXPECT_DOUBLE_EQ(valueOf(width), 120);

    struct Step {
        double collapsedPriority;
        double expandedPriority;
        double width;
    };
    for (Step step : { Step { 999, 250, 0 }, Step { 1, 999, 120 }, Step { 1000, 999, 0 }, Step { 250, 1000, 120 }, Step { 750, 250, 0 } }) {
        EXPECT_TRUE(solver.setPriority(collapsed, step.collapsedPriority));
        EXPECT_TRUE(solver.setPriority(expanded, step.expandedPriority));
        EXPECT_DOUBLE_EQ(valueOf(width), step.width) << step.collapsedPriority << " vs " << step.expandedPriority;
    }
}

// Tests that changing constants in place gives the same answer as a solver built afresh, for
// required, optional, equality and inequality constraints.
TEST_F(LayoutSolverTest, ConstantChangesMatchAFreshSolve)
{
    SolverConstraint pinLeft = equal(left, 10);
    SolverConstraint wide = equal(width, 200, 500);
    SolverConstraint maxRight = atMost(right, 150);
    SolverConstraint minWidth = atLeast(width, 20, 750);
    std::vector<SolverConstraint> all { equal(right, left + width), pinLeft, wide, maxRight, minWidth };
    for (const auto& constraint : all)
        add(constraint);
    EXPECT_DOUBLE_EQ(valueOf(width), 140);

    struct Change {
        SolverConstraint constraint;
        double constant;
        double left;
        double width;
    };
    // Constants are of `expression - value`, so the value v is passed as -v.
    for (const Change& change : {
             Change { maxRight, -400, 10, 200 },
             Change { pinLeft, -300, 300, 100 },
             Change { wide, -50, 300, 50 },
             Change { minWidth, -90, 300, 90 },
             Change { maxRight, -320, 300, 20 },
             Change { pinLeft, 0, 0, 90 },
         }) {
        ASSERT_TRUE(solver.setConstant(change.constraint, change.constant));
        EXPECT_DOUBLE_EQ(valueOf(left), change.left);
        EXPECT_DOUBLE_EQ(valueOf(width), change.width);
        EXPECT_DOUBLE_EQ(valueOf(right), change.left + change.width);

        SimplexSolver fresh;
        for (const auto& constraint : all)
            ASSERT_TRUE(fresh.addConstraint(constraint));
        fresh.updateVariables();
        EXPECT_DOUBLE_EQ(left.value(), change.left);
        EXPECT_DOUBLE_EQ(width.value(), change.width);
    }
}

// Tests that removing a constraint lets the others take over again.
TEST_F(LayoutSolverTest, RemovingAConstraintRestoresTheRest)
{
    SolverConstraint strongPin = equal(width, 60, 750);
    SolverConstraint cap = atMost(width, 30);
    add(equal(width, 80, 250));
    add(strongPin);
    add(cap);
    EXPECT_DOUBLE_EQ(valueOf(width), 30);
    EXPECT_TRUE(solver.removeConstraint(cap));
    EXPECT_DOUBLE_EQ(valueOf(width), 60);
    EXPECT_TRUE(solver.removeConstraint(strongPin));
    EXPECT_DOUBLE_EQ(valueOf(width), 80);
    EXPECT_FALSE(solver.removeConstraint(strongPin));
    EXPECT_TRUE(solver.addConstraint(cap));
    EXPECT_FALSE(solver.addConstraint(cap));
    EXPECT_DOUBLE_EQ(valueOf(width), 30);
}

// Tests that a required constraint contradicting the others is refused or dropped, and that the
// solver keeps solving what remains.
TEST_F(LayoutSolverTest, ConflictingRequiredConstraintsAreDropped)
{
    SolverConstraint atTen = equal(left, 10);
    SolverConstraint floor = atLeast(width, 50);
    add(atTen);
    add(floor);
    add(equal(right, left + width));

    EXPECT_FALSE(solver.addConstraint(equal(left, 20)));
    EXPECT_FALSE(solver.addConstraint(atMost(right, 30)));
    EXPECT_FALSE(solver.addConstraint(equal(LinearExpression(left) * 2, LinearExpression(left) + 10.5)));
    EXPECT_DOUBLE_EQ(valueOf(left), 10);
    EXPECT_DOUBLE_EQ(valueOf(width), 50);

    SolverConstraint ceiling = atMost(right, 100);
    add(ceiling);
    EXPECT_FALSE(solver.setConstant(ceiling, -40));
    EXPECT_FALSE(solver.hasConstraint(ceiling));
    EXPECT_TRUE(solver.takeDroppedConstraints().empty());
    EXPECT_TRUE(solver.setConstant(atTen, -100));
    EXPECT_DOUBLE_EQ(valueOf(left), 100);

    add(equal(width, 70, 500));
    EXPECT_DOUBLE_EQ(valueOf(width), 70);
    EXPECT_EQ(solver.constraintCount(), 4u);
}

// Tests that an edit variable follows suggested values without breaking required constraints.
TEST_F(LayoutSolverTest, EditVariablesFollowSuggestions)
{
    add(equal(right, left + width));
    add(equal(width, 100));
    add(atLeast(left, 0));
    ASSERT_TRUE(solver.addEditVariable(left, 1000));
    EXPECT_FALSE(solver.addEditVariable(left, 500));

    for (auto [suggested, expected] : { std::pair { 40.0, 40.0 }, std::pair { -25.0, 0.0 }, std::pair { 12.5, 12.5 } }) {
        EXPECT_TRUE(solver.suggestValue(left, suggested));
        EXPECT_DOUBLE_EQ(valueOf(left), expected);
        EXPECT_DOUBLE_EQ(valueOf(right), expected + 100);
    }
    EXPECT_TRUE(solver.removeEditVariable(left));
    EXPECT_FALSE(solver.suggestValue(left, 3));
}

// Tests that after any sequence of adds, removals, constant and priority changes (conflicts
// included) every required constraint still in the solver holds and the optional ones are met as
// well as a solver built afresh meets them, priority level by priority level.
TEST(LayoutSolverStressTest, IncrementalChangesMatchAFreshSolve)
{
    std::mt19937 random(20240611);
    auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    std::vector<SolverVariable> variables(6);
    const double priorities[] = { 1, 250, 500, 750, 999, 1000, 1000 };
    SimplexSolver solver;
    std::vector<SolverConstraint> made;

    for (int step = 0; step < 2000; ++step) {
        int action = pick(10);
        if (action < 4 || made.empty()) {
            LinearExpression expression(pick(400) - 200);
            for (int term = pick(3) + 1; term > 0; --term)
                expression.addTerm(variables[static_cast<std::size_t>(pick(6))], pick(2) ? 1.0 : -0.5);
            made.emplace_back(expression, static_cast<Relation>(pick(3)), priorities[pick(7)]);
            solver.addConstraint(made.back());
            if (made.size() > 24) {
                solver.removeConstraint(made.front());
                made.erase(made.begin());
            }
        } else {
            SolverConstraint& chosen = made[static_cast<std::size_t>(pick(static_cast<int>(made.size())))];
            if (action < 6)
                solver.removeConstraint(chosen);
            else if (action < 9)
                solver.setConstant(chosen, pick(400) - 200);
            else
                solver.setPriority(chosen, priorities[pick(7)]);
        }
        std::map<double, double> errors = errorsByPriority(solver, made);
        ASSERT_NEAR(errors[SolverConstraint::requiredPriority], 0, 1e-6) << "step " << step;

        SimplexSolver fresh;
        for (const auto& constraint : made) {
            if (solver.hasConstraint(constraint)) {
                ASSERT_TRUE(fresh.addConstraint(constraint)) << "step " << step;
            }
        }
        std::map<double, double> freshErrors = errorsByPriority(fresh, made);
        for (auto level = errors.rbegin(); level != errors.rend(); ++level)
            ASSERT_NEAR(level->second, freshErrors[level->first], 1e-6) << "step " << step << " priority " << level->first;
    }
}

}

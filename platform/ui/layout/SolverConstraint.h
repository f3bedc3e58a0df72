#pragma once

#include "platform/ui/layout/LinearExpression.h"

#include <memory>

// `expression relation 0` with a priority: 1000 (or more) is required, anything lower is
// optional and only pulls the solution as hard as its priority says. Copies share one identity.
// The expression's constant and the priority are changed through SimplexSolver, which updates its
// tableau in place.
class SolverConstraint {
public:
    enum class Relation { equal, lessThanOrEqual, greaterThanOrEqual };

    static constexpr double requiredPriority = 1000;

    SolverConstraint(LinearExpression expression, Relation relation, double priority = requiredPriority);

    const LinearExpression& expression() const { return state_->expression; }
    Relation relation() const { return state_->relation; }
    double priority() const { return state_->priority; }
    bool isRequired() const { return state_->priority >= requiredPriority; }

    const void* identity() const { return state_.get(); }

    friend bool operator==(const SolverConstraint& a, const SolverConstraint& b) { return a.state_ == b.state_; }

private:
    friend class SimplexSolver;

    void setConstant(double constant) { state_->expression.setConstant(constant); }
    void setPriority(double priority) { state_->priority = priority; }

    struct State {
        LinearExpression expression;
        Relation relation;
        double priority;
    };
    std::shared_ptr<State> state_;
};

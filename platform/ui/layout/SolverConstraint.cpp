#include "platform/ui/layout/SolverConstraint.h"

#include <utility>

SolverConstraint::SolverConstraint(LinearExpression expression, Relation relation, double priority)
    : state_(std::make_shared<State>(State { std::move(expression), relation, priority }))
{
}

#include "platform/ui/layout/LinearExpression.h"

#include <algorithm>

LinearExpression::LinearExpression(double constant)
    : constant_(constant)
{
}

LinearExpression::LinearExpression(const SolverVariable& variable, double coefficient)
{
    addTerm(variable, coefficient);
}

LinearExpression& LinearExpression::addTerm(const SolverVariable& variable, double coefficient)
{
    auto existing = std::find_if(terms_.begin(), terms_.end(), [&](const Term& term) { return term.variable == variable; });
    if (existing == terms_.end()) {
        if (coefficient != 0)
            terms_.push_back({ variable, coefficient });
        return *this;
    }
    existing->coefficient += coefficient;
    if (existing->coefficient == 0)
        terms_.erase(existing);
    return *this;
}

LinearExpression& LinearExpression::add(const LinearExpression& other, double factor)
{
    for (const auto& term : other.terms_)
        addTerm(term.variable, term.coefficient * factor);
    constant_ += other.constant_ * factor;
    return *this;
}

double LinearExpression::value() const
{
    double result = constant_;
    for (const auto& term : terms_)
        result += term.variable.value() * term.coefficient;
    return result;
}

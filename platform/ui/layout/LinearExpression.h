#pragma once

#include "platform/ui/layout/SolverVariable.h"

#include <vector>

// A sum of variables times coefficients plus a constant. Terms of the same variable are merged so
// that, for instance, `a - a` has no term at all.
class LinearExpression {
public:
    struct Term {
        SolverVariable variable;
        double coefficient;
    };

    LinearExpression(double constant = 0);
    LinearExpression(const SolverVariable& variable, double coefficient = 1);

    const std::vector<Term>& terms() const { return terms_; }
    double constant() const { return constant_; }
    void setConstant(double constant) { constant_ = constant; }

    // Adds `other * factor` to this expression.
    LinearExpression& add(const LinearExpression& other, double factor = 1);
    LinearExpression& addTerm(const SolverVariable& variable, double coefficient);

    // The value with the variables' current values.
    double value() const;

private:
    std::vector<Term> terms_;
    double constant_ = 0;
};

// Free operators, so that variables and numbers convert on either side: `right - (left + width)`.
inline LinearExpression operator+(LinearExpression a, const LinearExpression& b) { return a.add(b); }
inline LinearExpression operator-(LinearExpression a, const LinearExpression& b) { return a.add(b, -1); }
inline LinearExpression operator*(const LinearExpression& a, double factor) { return LinearExpression().add(a, factor); }
inline LinearExpression operator*(double factor, const LinearExpression& a) { return LinearExpression().add(a, factor); }
inline LinearExpression operator*(const SolverVariable& variable, double factor) { return LinearExpression(variable, factor); }
inline LinearExpression operator*(double factor, const SolverVariable& variable) { return LinearExpression(variable, factor); }

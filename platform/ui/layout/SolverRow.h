#pragma once

#include "platform/ui/layout/SolverSymbol.h"

#include <utility>
#include <vector>

// One row of the tableau: `basic = constant + Σ coefficient × symbol`, kept as cells sorted by
// symbol so that merging two rows is a single pass.
class SolverRow {
public:
    using Cell = std::pair<SolverSymbol, double>;

    explicit SolverRow(double constant = 0) : constant_(constant) { }

    double constant() const { return constant_; }
    const std::vector<Cell>& cells() const { return cells_; }
    double coefficientFor(SolverSymbol symbol) const;

    // Adds to the constant and returns the new constant.
    double add(double value);
    void insert(SolverSymbol symbol, double coefficient = 1);
    // Adds `other * coefficient`, constant included.
    void insert(const SolverRow& other, double coefficient = 1);
    void remove(SolverSymbol symbol);
    void reverseSign();

    // Rewrites `0 = row` as `symbol = ...`; the symbol must be in the row.
    void solveFor(SolverSymbol symbol);
    // Rewrites `lhs = row` as `rhs = ...`; rhs must be in the row.
    void solveFor(SolverSymbol lhs, SolverSymbol rhs);
    // Replaces `symbol` by the expression `row`; returns whether the symbol was present.
    bool substitute(SolverSymbol symbol, const SolverRow& row);

private:
    std::vector<Cell> cells_;
    double constant_;
};

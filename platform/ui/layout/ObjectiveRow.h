#pragma once

#include "platform/ui/layout/SolverRow.h"
#include "platform/ui/layout/SymbolicWeight.h"

#include <map>

// The row the simplex minimises: the weighted errors of the optional constraints, each weight a
// SymbolicWeight so that priority levels never trade against each other.
class ObjectiveRow {
public:
    const std::map<SolverSymbol, SymbolicWeight>& cells() const { return cells_; }
    const SymbolicWeight& constant() const { return constant_; }
    SymbolicWeight coefficientFor(SolverSymbol symbol) const;

    void insert(SolverSymbol symbol, const SymbolicWeight& weight);
    // Adds `row * weight`, constant included.
    void insert(const SolverRow& row, const SymbolicWeight& weight);
    void remove(SolverSymbol symbol);
    void substitute(SolverSymbol symbol, const SolverRow& row);

private:
    std::map<SolverSymbol, SymbolicWeight> cells_;
    SymbolicWeight constant_;
};

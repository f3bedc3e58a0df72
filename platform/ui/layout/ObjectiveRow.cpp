#include "platform/ui/layout/ObjectiveRow.h"

SymbolicWeight ObjectiveRow::coefficientFor(SolverSymbol symbol) const
{
    auto cell = cells_.find(symbol);
    return cell == cells_.end() ? SymbolicWeight() : cell->second;
}

void ObjectiveRow::insert(SolverSymbol symbol, const SymbolicWeight& weight)
{
    auto [cell, added] = cells_.try_emplace(symbol);
    cell->second.addScaled(weight, 1);
    if (cell->second.isZero())
        cells_.erase(cell);
}

void ObjectiveRow::insert(const SolverRow& row, const SymbolicWeight& weight)
{
    constant_.addScaled(weight, row.constant());
    for (const auto& [symbol, coefficient] : row.cells()) {
        auto [cell, added] = cells_.try_emplace(symbol);
        cell->second.addScaled(weight, coefficient);
        if (cell->second.isZero())
            cells_.erase(cell);
    }
}

void ObjectiveRow::remove(SolverSymbol symbol)
{
    cells_.erase(symbol);
}

void ObjectiveRow::substitute(SolverSymbol symbol, const SolverRow& row)
{
    auto cell = cells_.find(symbol);
    if (cell == cells_.end())
        return;
    SymbolicWeight weight = std::move(cell->second);
    cells_.erase(cell);
    insert(row, weight);
}

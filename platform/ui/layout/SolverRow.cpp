#include "platform/ui/layout/SolverRow.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double epsilon = 1.0e-8;

bool nearZero(double value) { return std::fabs(value) < epsilon; }

auto findCell(const std::vector<SolverRow::Cell>& cells, SolverSymbol symbol)
{
    return std::lower_bound(cells.begin(), cells.end(), symbol,
        [](const SolverRow::Cell& cell, SolverSymbol key) { return cell.first < key; });
}

}

double SolverRow::coefficientFor(SolverSymbol symbol) const
{
    auto cell = findCell(cells_, symbol);
    return cell != cells_.end() && cell->first == symbol ? cell->second : 0.0;
}

double SolverRow::add(double value)
{
    constant_ += value;
    return constant_;
}

void SolverRow::insert(SolverSymbol symbol, double coefficient)
{
    auto cell = findCell(cells_, symbol);
    if (cell != cells_.end() && cell->first == symbol) {
        auto position = cells_.begin() + (cell - cells_.cbegin());
        position->second += coefficient;
        if (nearZero(position->second))
            cells_.erase(position);
        return;
    }
    if (!nearZero(coefficient))
        cells_.insert(cells_.begin() + (cell - cells_.cbegin()), { symbol, coefficient });
}

void SolverRow::insert(const SolverRow& other, double coefficient)
{
    constant_ += other.constant_ * coefficient;
    std::vector<Cell> merged;
    merged.reserve(cells_.size() + other.cells_.size());
    auto mine = cells_.begin();
    auto theirs = other.cells_.begin();
    auto push = [&](SolverSymbol symbol, double value) {
        if (!nearZero(value))
            merged.emplace_back(symbol, value);
    };
    while (mine != cells_.end() || theirs != other.cells_.end()) {
        if (theirs == other.cells_.end() || (mine != cells_.end() && mine->first < theirs->first)) {
            merged.push_back(*mine);
            ++mine;
        } else if (mine == cells_.end() || theirs->first < mine->first) {
            push(theirs->first, theirs->second * coefficient);
            ++theirs;
        } else {
            push(mine->first, mine->second + theirs->second * coefficient);
            ++mine;
            ++theirs;
        }
    }
    cells_ = std::move(merged);
}

void SolverRow::remove(SolverSymbol symbol)
{
    auto cell = findCell(cells_, symbol);
    if (cell != cells_.end() && cell->first == symbol)
        cells_.erase(cells_.begin() + (cell - cells_.cbegin()));
}

void SolverRow::reverseSign()
{
    constant_ = -constant_;
    for (auto& cell : cells_)
        cell.second = -cell.second;
}

void SolverRow::solveFor(SolverSymbol symbol)
{
    double factor = -1.0 / coefficientFor(symbol);
    remove(symbol);
    constant_ *= factor;
    for (auto& cell : cells_)
        cell.second *= factor;
}

void SolverRow::solveFor(SolverSymbol lhs, SolverSymbol rhs)
{
    insert(lhs, -1.0);
    solveFor(rhs);
}

bool SolverRow::substitute(SolverSymbol symbol, const SolverRow& row)
{
    double coefficient = coefficientFor(symbol);
    if (coefficient == 0)
        return false;
    remove(symbol);
    insert(row, coefficient);
    return true;
}

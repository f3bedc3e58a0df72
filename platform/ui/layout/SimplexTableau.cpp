#include "platform/ui/layout/SimplexTableau.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double epsilon = 1.0e-8;
// The artificial objective used while adding a row without an obvious subject sits above every
// priority level a constraint can have.
constexpr double artificialLevel = 1.0e9;

bool nearZero(double value) { return std::fabs(value) < epsilon; }

}

void SimplexTableau::clear()
{
    rows_.clear();
    objective_ = ObjectiveRow();
    artificial_.reset();
    infeasibleRows_.clear();
}

double SimplexTableau::valueOf(SolverSymbol symbol) const
{
    auto row = rows_.find(symbol);
    return row == rows_.end() ? 0.0 : row->second.constant();
}

const SolverRow* SimplexTableau::rowFor(SolverSymbol symbol) const
{
    auto row = rows_.find(symbol);
    return row == rows_.end() ? nullptr : &row->second;
}

void SimplexTableau::insertRow(SolverSymbol subject, SolverRow row)
{
    row.solveFor(subject);
    substitute(subject, row);
    rows_.insert_or_assign(subject, std::move(row));
}

void SimplexTableau::addToObjective(SolverSymbol symbol, const SymbolicWeight& weight)
{
    auto row = rows_.find(symbol);
    if (row != rows_.end())
        objective_.insert(row->second, weight);
    else
        objective_.insert(symbol, weight);
}

void SimplexTableau::removeMarker(SolverSymbol marker)
{
    infeasibleRows_.clear();
    auto markerRow = rows_.find(marker);
    if (markerRow != rows_.end()) {
        rows_.erase(markerRow);
        return;
    }
    auto leaving = markerLeavingRow(marker);
    if (leaving == rows_.end())
        return;
    SolverSymbol leavingSymbol = leaving->first;
    SolverRow row = std::move(leaving->second);
    rows_.erase(leaving);
    row.solveFor(leavingSymbol, marker);
    substitute(marker, row);
}

bool SimplexTableau::optimize()
{
    return optimize(objective_);
}

bool SimplexTableau::addWithArtificialVariable(const SolverRow& row, SolverSymbol artificial)
{
    rows_.insert_or_assign(artificial, row);
    artificial_ = std::make_unique<ObjectiveRow>();
    artificial_->insert(row, SymbolicWeight::at(artificialLevel, 1.0));
    bool optimized = optimize(*artificial_);
    bool success = optimized && artificial_->constant().isZero();
    artificial_.reset();

    auto basic = rows_.find(artificial);
    if (basic != rows_.end()) {
        SolverRow artificialRow = std::move(basic->second);
        rows_.erase(basic);
        if (artificialRow.cells().empty())
            return success;
        auto entering = std::find_if(artificialRow.cells().begin(), artificialRow.cells().end(),
            [](const auto& cell) { return cell.first.isPivotable(); });
        if (entering == artificialRow.cells().end())
            return false;
        SolverSymbol enteringSymbol = entering->first;
        artificialRow.solveFor(artificial, enteringSymbol);
        substitute(enteringSymbol, artificialRow);
        rows_.insert_or_assign(enteringSymbol, std::move(artificialRow));
    }
    for (auto& [symbol, tableauRow] : rows_)
        tableauRow.remove(artificial);
    objective_.remove(artificial);
    return success;
}

// Moving the constant by delta is the same as renaming the marker (or the other symbol) to a
// shifted copy of itself, so only the rows that mention it change. Returns false when a required
// equality can no longer hold.
bool SimplexTableau::shiftConstant(const Marker& marker, const Marker& other, double delta)
{
    infeasibleRows_.clear();
    auto markerRow = rows_.find(marker.symbol);
    if (markerRow != rows_.end()) {
        markerRow->second.add(-delta / marker.coefficient);
        if (marker.symbol.isDummy())
            return nearZero(markerRow->second.constant());
        noteIfInfeasible(marker.symbol, markerRow->second);
        return true;
    }
    auto otherRow = other.symbol.isValid() ? rows_.find(other.symbol) : rows_.end();
    if (otherRow != rows_.end()) {
        otherRow->second.add(-delta / other.coefficient);
        noteIfInfeasible(other.symbol, otherRow->second);
        return true;
    }
    for (auto& [basic, row] : rows_) {
        double coefficient = row.coefficientFor(marker.symbol);
        if (coefficient == 0)
            continue;
        row.add(coefficient * delta / marker.coefficient);
        if (basic.isDummy() && !nearZero(row.constant()))
            return false;
        noteIfInfeasible(basic, row);
    }
    return true;
}

std::size_t SimplexTableau::iterationLimit() const
{
    // Far above what a well-posed tableau needs; it only turns a numerical cycle into a rebuild.
    return 1000 + 50 * rows_.size();
}

bool SimplexTableau::optimize(ObjectiveRow& objective)
{
    for (std::size_t iteration = 0; iteration < iterationLimit(); ++iteration) {
        auto entering = std::find_if(objective.cells().begin(), objective.cells().end(),
            [](const auto& cell) { return !cell.first.isDummy() && cell.second.sign() < 0; });
        if (entering == objective.cells().end())
            return true;
        SolverSymbol enteringSymbol = entering->first;
        auto leaving = leavingRow(enteringSymbol);
        if (leaving == rows_.end())
            return false;
        pivot(leaving->first, enteringSymbol);
    }
    return false;
}

bool SimplexTableau::dualOptimize()
{
    std::size_t iterations = 0;
    while (!infeasibleRows_.empty()) {
        if (++iterations > iterationLimit())
            return false;
        // Bland's rule against cycling: of the rows waiting, the one of the lowest symbol leaves.
        auto lowest = std::min_element(infeasibleRows_.begin(), infeasibleRows_.end());
        SolverSymbol leaving = *lowest;
        infeasibleRows_.erase(lowest);
        auto row = rows_.find(leaving);
        if (row == rows_.end() || nearZero(row->second.constant()) || row->second.constant() >= 0)
            continue;
        SolverSymbol entering = dualEnteringSymbol(row->second);
        if (!entering.isValid())
            return false;
        pivot(leaving, entering);
    }
    return true;
}

void SimplexTableau::pivot(SolverSymbol leaving, SolverSymbol entering)
{
    auto found = rows_.find(leaving);
    SolverRow row = std::move(found->second);
    rows_.erase(found);
    row.solveFor(leaving, entering);
    substitute(entering, row);
    rows_.insert_or_assign(entering, std::move(row));
}

void SimplexTableau::substitute(SolverSymbol symbol, const SolverRow& row)
{
    for (auto& [basic, tableauRow] : rows_) {
        if (tableauRow.substitute(symbol, row))
            noteIfInfeasible(basic, tableauRow);
    }
    objective_.substitute(symbol, row);
    if (artificial_)
        artificial_->substitute(symbol, row);
}

void SimplexTableau::noteIfInfeasible(SolverSymbol basic, const SolverRow& row)
{
    if (!basic.isExternal() && row.constant() < 0)
        infeasibleRows_.push_back(basic);
}

SimplexTableau::Rows::iterator SimplexTableau::leavingRow(SolverSymbol entering)
{
    auto best = rows_.end();
    double bestRatio = 0;
    for (auto candidate = rows_.begin(); candidate != rows_.end(); ++candidate) {
        if (candidate->first.isExternal())
            continue;
        double coefficient = candidate->second.coefficientFor(entering);
        if (coefficient >= 0)
            continue;
        double ratio = -candidate->second.constant() / coefficient;
        // Ties go to the lowest symbol (Bland's rule), so degenerate pivots cannot cycle.
        const bool tie = best != rows_.end() && nearZero(ratio - bestRatio);
        if (best == rows_.end() || (!tie && ratio < bestRatio) || (tie && candidate->first < best->first)) {
            best = candidate;
            bestRatio = ratio;
        }
    }
    return best;
}

// The row to pivot a marker into when its constraint goes: a restricted row that stays feasible
// if possible, else any row that mentions it.
SimplexTableau::Rows::iterator SimplexTableau::markerLeavingRow(SolverSymbol marker)
{
    auto first = rows_.end();
    auto second = rows_.end();
    auto third = rows_.end();
    double firstRatio = 0;
    double secondRatio = 0;
    for (auto candidate = rows_.begin(); candidate != rows_.end(); ++candidate) {
        double coefficient = candidate->second.coefficientFor(marker);
        if (coefficient == 0)
            continue;
        if (candidate->first.isExternal()) {
            third = candidate;
        } else if (coefficient < 0) {
            double ratio = -candidate->second.constant() / coefficient;
            if (first == rows_.end() || ratio < firstRatio) {
                first = candidate;
                firstRatio = ratio;
            }
        } else {
            double ratio = candidate->second.constant() / coefficient;
            if (second == rows_.end() || ratio < secondRatio) {
                second = candidate;
                secondRatio = ratio;
            }
        }
    }
    if (first != rows_.end())
        return first;
    return second != rows_.end() ? second : third;
}

SolverSymbol SimplexTableau::dualEnteringSymbol(const SolverRow& row) const
{
    SolverSymbol entering;
    std::optional<SymbolicWeight> bestRatio;
    for (const auto& [symbol, coefficient] : row.cells()) {
        if (symbol.isDummy() || coefficient <= 0)
            continue;
        SymbolicWeight ratio = objective_.coefficientFor(symbol).scaled(1.0 / coefficient);
        // Ties go to the lowest symbol (Bland's rule), so the dual pivots cannot cycle either.
        const bool tie = bestRatio && !(ratio < *bestRatio) && !(*bestRatio < ratio);
        if (!bestRatio || ratio < *bestRatio || (tie && symbol < entering)) {
            entering = symbol;
            bestRatio = std::move(ratio);
        }
    }
    return entering;
}

#include "platform/ui/layout/SimplexSolver.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double epsilon = 1.0e-8;
// Edit variables are optional by nature: a required edit could never follow a suggestion.
constexpr double strongestEditPriority = 999;

bool nearZero(double value) { return std::fabs(value) < epsilon; }

SymbolicWeight errorWeight(double priority) { return SymbolicWeight::at(priority, 1.0); }

}

SolverSymbol SimplexSolver::makeSymbol(SolverSymbol::Kind kind)
{
    return SolverSymbol { nextSymbolId_++, kind };
}

SolverSymbol SimplexSolver::acquireVariable(const SolverVariable& variable)
{
    auto [entry, added] = variables_.try_emplace(variable.identity(), VariableEntry { variable, {}, 0 });
    if (added)
        entry->second.symbol = makeSymbol(SolverSymbol::Kind::external);
    ++entry->second.references;
    return entry->second.symbol;
}

void SimplexSolver::releaseVariables(const SolverConstraint& constraint)
{
    for (const auto& term : constraint.expression().terms()) {
        auto entry = variables_.find(term.variable.identity());
        if (entry != variables_.end() && --entry->second.references <= 0)
            variables_.erase(entry);
    }
}

bool SimplexSolver::hasConstraint(const SolverConstraint& constraint) const
{
    return constraints_.contains(constraint.identity());
}

bool SimplexSolver::addConstraint(const SolverConstraint& constraint)
{
    if (hasConstraint(constraint))
        return false;
    order_.push_back(constraint);
    if (tryAdd(constraint))
        return true;
    // A failed add leaves the tableau half changed; rebuilding from the constraints that agree
    // is rare and always consistent.
    order_.pop_back();
    rebuild();
    return false;
}

bool SimplexSolver::tryAdd(const SolverConstraint& constraint)
{
    Tag tag;
    SolverRow row = makeRow(constraint, tag);
    SolverSymbol subject = chooseSubject(row, tag);
    bool onlyDummies = std::all_of(row.cells().begin(), row.cells().end(), [](const auto& cell) { return cell.first.isDummy(); });
    if (!subject.isValid() && onlyDummies) {
        if (!nearZero(row.constant()))
            return false;
        subject = tag.marker;
    }
    if (!subject.isValid()) {
        if (!tableau_.addWithArtificialVariable(row, makeSymbol(SolverSymbol::Kind::slack)))
            return false;
    } else {
        tableau_.insertRow(subject, std::move(row));
    }
    constraints_.emplace(constraint.identity(), ConstraintEntry { constraint, tag });
    return tableau_.optimize();
}

SolverRow SimplexSolver::makeRow(const SolverConstraint& constraint, Tag& tag)
{
    const LinearExpression& expression = constraint.expression();
    SolverRow row(expression.constant());
    for (const auto& term : expression.terms()) {
        SolverSymbol symbol = acquireVariable(term.variable);
        if (nearZero(term.coefficient))
            continue;
        if (const SolverRow* basic = tableau_.rowFor(symbol))
            row.insert(*basic, term.coefficient);
        else
            row.insert(symbol, term.coefficient);
    }

    bool required = constraint.isRequired();
    if (constraint.relation() == SolverConstraint::Relation::equal) {
        if (required) {
            tag.marker = makeSymbol(SolverSymbol::Kind::dummy);
            tag.markerCoefficient = 1;
        } else {
            tag.marker = makeSymbol(SolverSymbol::Kind::error);
            tag.other = makeSymbol(SolverSymbol::Kind::error);
            tag.markerCoefficient = -1;
            tag.otherCoefficient = 1;
            tableau_.addToObjective(tag.marker, errorWeight(constraint.priority()));
            tableau_.addToObjective(tag.other, errorWeight(constraint.priority()));
        }
    } else {
        // expression <= 0 becomes expression + slack = 0 with slack >= 0, and the other way round.
        double slackCoefficient = constraint.relation() == SolverConstraint::Relation::lessThanOrEqual ? 1.0 : -1.0;
        tag.marker = makeSymbol(SolverSymbol::Kind::slack);
        tag.markerCoefficient = slackCoefficient;
        if (!required) {
            tag.other = makeSymbol(SolverSymbol::Kind::error);
            tag.otherCoefficient = -slackCoefficient;
            tableau_.addToObjective(tag.other, errorWeight(constraint.priority()));
        }
    }
    row.insert(tag.marker, tag.markerCoefficient);
    if (tag.other.isValid())
        row.insert(tag.other, tag.otherCoefficient);

    if (row.constant() < 0)
        row.reverseSign();
    return row;
}

SolverSymbol SimplexSolver::chooseSubject(const SolverRow& row, const Tag& tag)
{
    for (const auto& [symbol, coefficient] : row.cells()) {
        if (symbol.isExternal())
            return symbol;
    }
    for (SolverSymbol candidate : { tag.marker, tag.other }) {
        if (candidate.isPivotable() && row.coefficientFor(candidate) < 0)
            return candidate;
    }
    return {};
}

bool SimplexSolver::removeConstraint(const SolverConstraint& constraint)
{
    auto found = constraints_.find(constraint.identity());
    if (found == constraints_.end())
        return false;
    Tag tag = found->second.tag;
    constraints_.erase(found);
    std::erase(order_, constraint);
    for (SolverSymbol error : { tag.marker, tag.other }) {
        if (error.kind == SolverSymbol::Kind::error)
            tableau_.addToObjective(error, errorWeight(constraint.priority()).scaled(-1));
    }
    tableau_.removeMarker(tag.marker);
    releaseVariables(constraint);
    if (!tableau_.optimize())
        rebuild();
    return true;
}

bool SimplexSolver::setConstant(const SolverConstraint& constraint, double constant)
{
    auto found = constraints_.find(constraint.identity());
    if (found == constraints_.end())
        return false;
    double delta = constant - constraint.expression().constant();
    SolverConstraint stored = found->second.constraint;
    stored.setConstant(constant);
    if (delta == 0)
        return true;
    const Tag& tag = found->second.tag;
    if (tableau_.shiftConstant({ tag.marker, tag.markerCoefficient }, { tag.other, tag.otherCoefficient }, delta)
        && tableau_.dualOptimize())
        return true;
    forget(constraint);
    rebuild();
    return false;
}

bool SimplexSolver::setPriority(const SolverConstraint& constraint, double priority)
{
    auto found = constraints_.find(constraint.identity());
    if (found == constraints_.end())
        return false;
    SolverConstraint stored = found->second.constraint;
    double oldPriority = stored.priority();
    if (oldPriority == priority)
        return true;
    bool wasRequired = stored.isRequired();
    stored.setPriority(priority);
    if (wasRequired && stored.isRequired())
        return true;
    if (wasRequired || stored.isRequired()) {
        // Required constraints have no error symbols to re-weigh; they go in again as new.
        stored.setPriority(oldPriority);
        removeConstraint(stored);
        stored.setPriority(priority);
        return addConstraint(stored);
    }
    SymbolicWeight change = errorWeight(priority);
    change.addScaled(errorWeight(oldPriority), -1);
    for (SolverSymbol error : { found->second.tag.marker, found->second.tag.other }) {
        if (error.kind != SolverSymbol::Kind::error)
            continue;
        tableau_.addToObjective(error, change);
    }
    if (!tableau_.optimize())
        rebuild();
    return true;
}

bool SimplexSolver::addEditVariable(const SolverVariable& variable, double priority)
{
    if (hasEditVariable(variable))
        return false;
    SolverConstraint edit(LinearExpression(variable), SolverConstraint::Relation::equal,
        std::min(priority, strongestEditPriority));
    if (!addConstraint(edit))
        return false;
    edits_.emplace(variable.identity(), edit);
    return true;
}

bool SimplexSolver::removeEditVariable(const SolverVariable& variable)
{
    auto edit = edits_.find(variable.identity());
    if (edit == edits_.end())
        return false;
    removeConstraint(edit->second);
    edits_.erase(edit);
    return true;
}

bool SimplexSolver::hasEditVariable(const SolverVariable& variable) const
{
    return edits_.contains(variable.identity());
}

bool SimplexSolver::suggestValue(const SolverVariable& variable, double value)
{
    auto edit = edits_.find(variable.identity());
    return edit != edits_.end() && setConstant(edit->second, -value);
}

void SimplexSolver::updateVariables()
{
    for (auto& [identity, entry] : variables_) {
        double value = tableau_.valueOf(entry.symbol);
        entry.variable.setValue(value == 0 ? 0.0 : value);
    }
}

std::vector<SolverConstraint> SimplexSolver::takeDroppedConstraints()
{
    return std::exchange(dropped_, {});
}

void SimplexSolver::forget(const SolverConstraint& constraint)
{
    constraints_.erase(constraint.identity());
    std::erase(order_, constraint);
    for (auto edit = edits_.begin(); edit != edits_.end();) {
        if (edit->second == constraint)
            edit = edits_.erase(edit);
        else
            ++edit;
    }
}

void SimplexSolver::rebuild()
{
    for (;;) {
        constraints_.clear();
        variables_.clear();
        tableau_.clear();
        auto failed = std::find_if(order_.begin(), order_.end(), [this](const SolverConstraint& constraint) { return !tryAdd(constraint); });
        if (failed == order_.end())
            return;
        SolverConstraint dropped = *failed;
        forget(dropped);
        dropped_.push_back(dropped);
    }
}

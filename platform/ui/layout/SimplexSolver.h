#pragma once

#include "platform/ui/layout/SimplexTableau.h"
#include "platform/ui/layout/SolverConstraint.h"

#include <unordered_map>
#include <vector>

// An incremental solver for linear equalities and inequalities with priorities (the Cassowary
// algorithm): required constraints always hold; optional ones are met as well as their priorities
// allow, higher priorities strictly first. Constraints are added and removed one at a time, and a
// constant or priority changes in place, so a layout pass after a small change costs a few pivots
// instead of a rebuild.
//
// A required constraint that contradicts the other required ones is refused (add) or dropped
// (constant or priority change); the solver stays consistent and keeps solving the rest.
class SimplexSolver {
public:
    SimplexSolver() = default;
    SimplexSolver(const SimplexSolver&) = delete;
    SimplexSolver& operator=(const SimplexSolver&) = delete;

    // False when the constraint is in already or contradicts the required constraints.
    bool addConstraint(const SolverConstraint& constraint);
    // False when the constraint is not in the solver.
    bool removeConstraint(const SolverConstraint& constraint);
    bool hasConstraint(const SolverConstraint& constraint) const;
    std::size_t constraintCount() const { return constraints_.size(); }

    // Changes the constant of the constraint's expression without rebuilding the tableau. False
    // when the constraint is not in the solver, or when a required constraint cannot take the new
    // constant: it is then dropped from the solver.
    bool setConstant(const SolverConstraint& constraint, double constant);
    // Changes the priority in place; between optional levels only the objective changes. False
    // when the constraint is not in the solver, or becomes required and contradicts the others:
    // it is then dropped from the solver.
    bool setPriority(const SolverConstraint& constraint, double priority);

    // An edit variable is pulled towards the value last suggested for it, at its (optional)
    // priority; suggesting a value is as cheap as a constant change.
    bool addEditVariable(const SolverVariable& variable, double priority);
    bool removeEditVariable(const SolverVariable& variable);
    bool hasEditVariable(const SolverVariable& variable) const;
    bool suggestValue(const SolverVariable& variable, double value);

    // Writes the current solution into the variables of the constraints in the solver.
    void updateVariables();

    // Constraints that had to be dropped while the solver recovered from a conflict found during a
    // change of another constraint (never happens when the required constraints agree).
    std::vector<SolverConstraint> takeDroppedConstraints();

private:
    struct Tag {
        SolverSymbol marker;
        SolverSymbol other;
        // Coefficients of the marker and the other symbol in the constraint's own row.
        double markerCoefficient = 0;
        double otherCoefficient = 0;
    };
    struct ConstraintEntry {
        SolverConstraint constraint;
        Tag tag;
    };
    struct VariableEntry {
        SolverVariable variable;
        SolverSymbol symbol;
        int references = 0;
    };

    SolverSymbol makeSymbol(SolverSymbol::Kind kind);
    SolverSymbol acquireVariable(const SolverVariable& variable);
    void releaseVariables(const SolverConstraint& constraint);

    bool tryAdd(const SolverConstraint& constraint);
    SolverRow makeRow(const SolverConstraint& constraint, Tag& tag);
    static SolverSymbol chooseSubject(const SolverRow& row, const Tag& tag);

    void forget(const SolverConstraint& constraint);
    void rebuild();

    std::unordered_map<const void*, ConstraintEntry> constraints_;
    // Insertion order, so that a rebuild re-adds constraints as they first came.
    std::vector<SolverConstraint> order_;
    std::unordered_map<const void*, VariableEntry> variables_;
    std::unordered_map<const void*, SolverConstraint> edits_;
    SimplexTableau tableau_;
    std::vector<SolverConstraint> dropped_;
    std::uint64_t nextSymbolId_ = 1;
};

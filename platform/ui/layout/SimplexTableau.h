#pragma once

#include "platform/ui/layout/ObjectiveRow.h"
#include "platform/ui/layout/SolverRow.h"

#include <map>
#include <memory>
#include <vector>

// The rows of the simplex and the pivoting on them: primal optimisation after adds and priority
// changes, dual optimisation after constant changes. It knows symbols, not constraints; the
// solver maps its constraints onto rows.
class SimplexTableau {
public:
    // A symbol of a constraint's own row with its coefficient there.
    struct Marker {
        SolverSymbol symbol;
        double coefficient = 0;
    };

    void clear();
    // The value of a symbol in the current solution (non-basic symbols are zero).
    double valueOf(SolverSymbol symbol) const;
    const SolverRow* rowFor(SolverSymbol symbol) const;

    // Solves the row for the subject and makes it basic.
    void insertRow(SolverSymbol subject, SolverRow row);
    // Adds a row that has no obvious subject; false when it cannot hold with the rows in.
    bool addWithArtificialVariable(const SolverRow& row, SolverSymbol artificial);
    // Adds weight × symbol to the objective, through the symbol's row when it is basic.
    void addToObjective(SolverSymbol symbol, const SymbolicWeight& weight);
    // Takes out the row of a constraint, found by its marker.
    void removeMarker(SolverSymbol marker);
    // Moves a constraint's constant by delta in place; false when a required equality can no
    // longer hold. Rows that turn infeasible are left for dualOptimize.
    bool shiftConstant(const Marker& marker, const Marker& other, double delta);

    bool optimize();
    bool dualOptimize();

private:
    using Rows = std::map<SolverSymbol, SolverRow>;

    bool optimize(ObjectiveRow& objective);
    void pivot(SolverSymbol leaving, SolverSymbol entering);
    void substitute(SolverSymbol symbol, const SolverRow& row);
    void noteIfInfeasible(SolverSymbol basic, const SolverRow& row);
    Rows::iterator leavingRow(SolverSymbol entering);
    Rows::iterator markerLeavingRow(SolverSymbol marker);
    SolverSymbol dualEnteringSymbol(const SolverRow& row) const;
    std::size_t iterationLimit() const;

    Rows rows_;
    ObjectiveRow objective_;
    std::unique_ptr<ObjectiveRow> artificial_;
    std::vector<SolverSymbol> infeasibleRows_;
};

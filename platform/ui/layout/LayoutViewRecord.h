#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/layout/SimplexSolver.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class UIView;

// What the solver holds for one view: its frame as four variables in the root's coordinates, the
// pins of a frame the view keeps (it translates its frame into constraints, or it is the root),
// and the constraints of its intrinsic size.
class LayoutViewRecord {
public:
    struct Variables {
        SolverVariable left { "left" };
        SolverVariable top { "top" };
        SolverVariable width { "width" };
        SolverVariable height { "height" };
    };
    // `expression == 0` at a priority.
    struct Pin {
        LinearExpression expression;
        double priority;
    };

    LayoutViewRecord() = default;
    explicit LayoutViewRecord(const std::shared_ptr<UIView>& view);

    std::shared_ptr<UIView> view() const { return view_.lock(); }
    bool isGone() const { return view_.expired(); }
    const Variables& variables() const { return variables_; }
    // The superview when the pins were last set.
    const UIView* superview() const { return superview_; }

    // Brings the pins in line with the given ones (none for a view the solver places): constants
    // change in place; a new shape replaces them. Returns whether the solver changed.
    bool setPins(SimplexSolver& solver, const UIView* superview, std::vector<Pin> pins);
    // Hugging (size ≤ intrinsic) and compression resistance (size ≥ intrinsic) per axis, at the
    // view's priorities; a negative size means none. Returns whether the solver changed.
    bool setIntrinsicSize(SimplexSolver& solver, CGSize size, const UIView& view);
    // Puts back the pins and intrinsic-size constraints the solver dropped (refused, or dropped
    // while it recovered from a conflict) that fit now. Returns whether any came back.
    bool restoreDropped(SimplexSolver& solver);
    void removeFrom(SimplexSolver& solver) const;

    unsigned seenInPass = 0;
    unsigned refreshedInPass = 0;

private:
    struct IntrinsicAxis {
        std::optional<SolverConstraint> hugging;
        std::optional<SolverConstraint> compression;
    };

    static bool sync(SimplexSolver& solver, std::optional<SolverConstraint>& slot, const SolverVariable& size,
        double intrinsic, SolverConstraint::Relation relation, double priority);

    std::weak_ptr<UIView> view_;
    Variables variables_;
    const UIView* superview_ = nullptr;
    std::vector<SolverConstraint> pins_;
    std::array<IntrinsicAxis, 2> intrinsic_;
};

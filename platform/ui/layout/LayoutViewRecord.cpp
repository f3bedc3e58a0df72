#include "platform/ui/layout/LayoutViewRecord.h"

#include "platform/ui/UIView.h"
#include "platform/ui/layout/LayoutDiagnostics.h"

#include <utility>

using Relation = SolverConstraint::Relation;

LayoutViewRecord::LayoutViewRecord(const std::shared_ptr<UIView>& view)
    : view_(view)
{
}

bool LayoutViewRecord::setPins(SimplexSolver& solver, const UIView* superview, std::vector<Pin> pins)
{
    bool sameShape = superview_ == superview && pins_.size() == pins.size();
    superview_ = superview;
    if (sameShape) {
        bool changed = false;
        for (std::size_t index = 0; index < pins.size(); ++index) {
            double constant = pins[index].expression.constant();
            if (pins_[index].expression().constant() == constant)
                continue;
            changed = true;
            if (solver.hasConstraint(pins_[index])) {
                if (!solver.setConstant(pins_[index], constant))
                    LayoutDiagnostics::record("a view's frame contradicts required constraints; breaking its frame");
                continue;
            }
            // Refused earlier: the frame as it is now goes in again when it fits (else it stays
            // out, already reported, until it fits).
            pins_[index] = SolverConstraint(std::move(pins[index].expression), Relation::equal, pins[index].priority);
            solver.addConstraint(pins_[index]);
        }
        return changed;
    }
    for (const auto& pin : pins_)
        solver.removeConstraint(pin);
    pins_.clear();
    for (auto& pin : pins) {
        pins_.emplace_back(std::move(pin.expression), Relation::equal, pin.priority);
        if (!solver.addConstraint(pins_.back()))
            LayoutDiagnostics::record("a view's frame contradicts required constraints; breaking its frame");
    }
    return true;
}

bool LayoutViewRecord::setIntrinsicSize(SimplexSolver& solver, CGSize size, const UIView& view)
{
    bool changed = false;
    const std::pair<UILayoutConstraintAxis, double> axes[] = { { UILayoutConstraintAxis::Horizontal, size.width },
        { UILayoutConstraintAxis::Vertical, size.height } };
    for (std::size_t index = 0; index < 2; ++index) {
        auto [axis, intrinsic] = axes[index];
        const SolverVariable& length = index == 0 ? variables_.width : variables_.height;
        changed |= sync(solver, intrinsic_[index].hugging, length, intrinsic, Relation::lessThanOrEqual,
            view.contentHuggingPriority(axis));
        changed |= sync(solver, intrinsic_[index].compression, length, intrinsic, Relation::greaterThanOrEqual,
            view.contentCompressionResistancePriority(axis));
    }
    return changed;
}

bool LayoutViewRecord::sync(SimplexSolver& solver, std::optional<SolverConstraint>& slot, const SolverVariable& size,
    double intrinsic, Relation relation, double priority)
{
    if (intrinsic < 0) {
        if (!slot)
            return false;
        solver.removeConstraint(*slot);
        slot.reset();
        return true;
    }
    if (!slot) {
        slot.emplace(size - intrinsic, relation, priority);
        if (!solver.addConstraint(*slot)) {
            LayoutDiagnostics::record("an intrinsic content size contradicts required constraints; breaking it");
            slot.reset();
        }
        return true;
    }
    bool samePriority = slot->priority() == priority;
    bool sameSize = slot->expression().constant() == -intrinsic;
    if (samePriority && sameSize)
        return false;
    bool kept = (samePriority || solver.setPriority(*slot, priority)) && (sameSize || solver.setConstant(*slot, -intrinsic));
    if (!kept) {
        LayoutDiagnostics::record("an intrinsic content size contradicts required constraints; breaking it");
        slot.reset();
    }
    return true;
}

bool LayoutViewRecord::restoreDropped(SimplexSolver& solver)
{
    bool restored = false;
    for (const auto& pin : pins_) {
        if (!solver.hasConstraint(pin))
            restored |= solver.addConstraint(pin);
    }
    for (const auto& axis : intrinsic_) {
        for (const auto* slot : { &axis.hugging, &axis.compression }) {
            if (*slot && !solver.hasConstraint(**slot))
                restored |= solver.addConstraint(**slot);
        }
    }
    return restored;
}

void LayoutViewRecord::removeFrom(SimplexSolver& solver) const
{
    for (const auto& pin : pins_)
        solver.removeConstraint(pin);
    for (const auto& axis : intrinsic_) {
        for (const auto* slot : { &axis.hugging, &axis.compression }) {
            if (*slot)
                solver.removeConstraint(**slot);
        }
    }
}

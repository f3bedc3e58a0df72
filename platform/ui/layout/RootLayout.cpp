#include "platform/ui/layout/RootLayout.h"

#include "platform/ui/UIView.h"
#include "platform/ui/layout/LayoutDiagnostics.h"
#include "platform/ui/layout/LayoutEngine.h"

#include <cmath>
#include <utility>

namespace {

using Relation = SolverConstraint::Relation;

bool isHorizontal(NSLayoutAttribute attribute)
{
    switch (attribute) {
    case NSLayoutAttribute::Left:
    case NSLayoutAttribute::Right:
    case NSLayoutAttribute::Leading:
    case NSLayoutAttribute::Trailing:
    case NSLayoutAttribute::Width:
    case NSLayoutAttribute::CenterX:
        return true;
    default:
        return false;
    }
}

Relation solverRelation(NSLayoutRelation relation)
{
    switch (relation) {
    case NSLayoutRelation::LessThanOrEqual: return Relation::lessThanOrEqual;
    case NSLayoutRelation::GreaterThanOrEqual: return Relation::greaterThanOrEqual;
    case NSLayoutRelation::Equal: return Relation::equal;
    }
    return Relation::equal;
}

// Solved values carry rounding noise (99.99999999997); frames should read as the numbers meant.
double snapped(double value)
{
    double rounded = std::round(value);
    double result = std::fabs(value - rounded) < 1.0e-6 ? rounded : value;
    return result == 0 ? 0.0 : result;
}

}

RootLayout::RootLayout(const std::shared_ptr<UIView>& root)
    : RootLayout(root, RootSizing())
{
}

RootLayout::RootLayout(const std::shared_ptr<UIView>& root, RootSizing sizing)
    : root_(root)
    , rootAddress_(root.get())
    , sizing_(sizing)
{
}

void RootLayout::update(bool shouldApplyFrames)
{
    auto root = root_.lock();
    if (!root || updating_)
        return;
    updating_ = true;
    ++pass_;
    changed_ = false;
    const auto candidates = gatherConstraints();
    // Removals go first, so that what replaces a constraint never meets the one it replaces.
    markInUse(candidates);
    sweep();
    // Views before constraints, so that fixed frames are in before the constraints that might
    // contradict them: a contradiction then breaks the constraint, not the frame.
    ensureView(root);
    for (const auto& candidate : candidates) {
        for (const auto& view : { candidate.first, candidate.second, candidate.space }) {
            if (view)
                ensureView(view);
        }
    }
    for (const auto& candidate : candidates)
        refreshConstraint(candidate);
    noteDropped();
    // A constraint broken while others were still changing may fit now that they all have.
    if (changed_) {
        retryBroken();
        noteDropped();
    }
    reportBroken();
    solver_.updateVariables();
    if (shouldApplyFrames)
        applyFrames();
    updating_ = false;
}

void RootLayout::markInUse(const std::vector<Candidate>& candidates)
{
    auto markView = [this](const std::shared_ptr<UIView>& view) {
        for (auto current = view; current; current = current.get() == rootAddress_ ? nullptr : current->superview()) {
            auto record = views_.find(current.get());
            if (record != views_.end() && !record->second.isGone())
                record->second.seenInPass = pass_;
        }
    };
    markView(root_.lock());
    for (const auto& candidate : candidates) {
        auto record = constraints_.find(candidate.constraint.get());
        if (record != constraints_.end() && !record->second.constraint.expired())
            record->second.seenInPass = pass_;
        for (const auto& view : { candidate.first, candidate.second, candidate.space }) {
            if (view)
                markView(view);
        }
    }
}

CGSize RootLayout::rootSize() const
{
    auto record = views_.find(rootAddress_);
    if (record == views_.end())
        return CGSizeZero;
    const auto& variables = record->second.variables();
    return { snapped(variables.width.value()), snapped(variables.height.value()) };
}

std::vector<RootLayout::Candidate> RootLayout::gatherConstraints() const
{
    std::vector<Candidate> candidates;
    auto root = root_.lock();
    std::vector<std::shared_ptr<UIView>> pending { root };
    while (!pending.empty()) {
        auto holder = std::move(pending.back());
        pending.pop_back();
        for (const auto& constraint : holder->constraints()) {
            Candidate candidate { constraint, constraint->firstItem(), constraint->hasSecondItem() ? constraint->secondItem() : nullptr, nullptr };
            // A constraint only counts while its items are inside the view holding it, as the
            // platform drops constraints of views that leave their holder's subtree.
            if (!candidate.first || !candidate.first->isDescendantOfView(holder.get()))
                continue;
            if (constraint->hasSecondItem() && (!candidate.second || !candidate.second->isDescendantOfView(holder.get())))
                continue;
            candidate.space = candidate.second ? LayoutEngine::nearestCommonAncestor(candidate.first, candidate.second)
                                               : candidate.first->superview();
            if (!candidate.space || !candidate.space->isDescendantOfView(root.get()))
                candidate.space = candidate.first;
            candidates.push_back(std::move(candidate));
        }
        for (const auto& child : holder->subviews())
            pending.push_back(child);
    }
    return candidates;
}

LayoutViewRecord& RootLayout::ensureView(const std::shared_ptr<UIView>& view)
{
    auto [entry, added] = views_.try_emplace(view.get(), view);
    LayoutViewRecord& record = entry->second;
    if (!added && record.isGone()) {
        // Another view lives at a dead view's address now.
        record.removeFrom(solver_);
        record = LayoutViewRecord(view);
    }
    record.seenInPass = pass_;
    if (record.refreshedInPass == pass_)
        return record;
    record.refreshedInPass = pass_;
    bool isRoot = view.get() == rootAddress_;
    auto superview = isRoot ? nullptr : view->superview();
    if (superview)
        ensureView(superview);
    changed_ |= record.setPins(solver_, superview.get(), pinsFor(record, *view));
    bool sizedBySolver = isRoot ? sizing_.target.has_value() : !view->translatesAutoresizingMaskIntoConstraints;
    CGSize intrinsic = sizedBySolver ? view->intrinsicContentSize() : CGSize { UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric };
    changed_ |= record.setIntrinsicSize(solver_, intrinsic, *view);
    return record;
}

// A view that keeps its frame is pinned to it, relative to its superview; the root is pinned at
// the origin with its own size (or pulled towards the target size when measuring).
std::vector<LayoutViewRecord::Pin> RootLayout::pinsFor(const LayoutViewRecord& record, const UIView& view) const
{
    const auto& mine = record.variables();
    constexpr double required = SolverConstraint::requiredPriority;
    if (&view == rootAddress_) {
        CGSize size = sizing_.target.value_or(view.bounds().size);
        return { { LinearExpression(mine.left), required }, { LinearExpression(mine.top), required },
            { mine.width - size.width, sizing_.target ? sizing_.horizontalPriority : required },
            { mine.height - size.height, sizing_.target ? sizing_.verticalPriority : required } };
    }
    if (!view.translatesAutoresizingMaskIntoConstraints)
        return {};
    const auto& parent = views_.at(view.superview().get()).variables();
    CGRect frame = view.frame();
    return { { mine.left - parent.left - frame.origin.x, required }, { mine.top - parent.top - frame.origin.y, required },
        { mine.width - frame.size.width, required }, { mine.height - frame.size.height, required } };
}

LinearExpression RootLayout::positionIn(const LayoutViewRecord& view, NSLayoutAttribute attribute, const LayoutViewRecord& space)
{
    const auto& v = view.variables();
    LinearExpression expression;
    switch (attribute) {
    case NSLayoutAttribute::Left:
    case NSLayoutAttribute::Leading: expression = LinearExpression(v.left); break;
    case NSLayoutAttribute::Right:
    case NSLayoutAttribute::Trailing: expression = v.left + v.width; break;
    case NSLayoutAttribute::Top: expression = LinearExpression(v.top); break;
    case NSLayoutAttribute::Bottom: expression = v.top + v.height; break;
    case NSLayoutAttribute::Width: return LinearExpression(v.width);
    case NSLayoutAttribute::Height: return LinearExpression(v.height);
    case NSLayoutAttribute::CenterX: expression = v.left + v.width * 0.5; break;
    case NSLayoutAttribute::CenterY: expression = v.top + v.height * 0.5; break;
    case NSLayoutAttribute::NotAnAttribute: return {};
    }
    // Positions are measured in the coordinate space the two items share, which is what makes a
    // multiplier on a position meaningful (centerX = superview.centerX × 0.5).
    return expression - LinearExpression(isHorizontal(attribute) ? space.variables().left : space.variables().top);
}

std::optional<SolverConstraint> RootLayout::makeSolverConstraint(const NSLayoutConstraint& constraint, const ShapeKey& key)
{
    if (constraint.firstAttribute() == NSLayoutAttribute::NotAnAttribute) {
        LayoutDiagnostics::record("ignoring " + constraint.description() + ": the first attribute is missing");
        return std::nullopt;
    }
    const LayoutViewRecord& space = views_.at(key.space);
    LinearExpression expression = positionIn(views_.at(key.first), constraint.firstAttribute(), space);
    if (key.second)
        expression.add(positionIn(views_.at(key.second), constraint.secondAttribute(), space), -constraint.multiplier());
    expression.setConstant(expression.constant() - constraint.constant());
    return SolverConstraint(std::move(expression), solverRelation(constraint.relation()), constraint.priority());
}

void RootLayout::refreshConstraint(const Candidate& candidate)
{
    const NSLayoutConstraint& constraint = *candidate.constraint;
    auto [entry, added] = constraints_.try_emplace(&constraint);
    ConstraintRecord& record = entry->second;
    if (!added && record.constraint.expired()) {
        if (record.solverConstraint)
            solver_.removeConstraint(*record.solverConstraint);
        record = ConstraintRecord();
        added = true;
    }
    record.seenInPass = pass_;
    ShapeKey key { candidate.first.get(), candidate.second.get(), candidate.space.get(), constraint.firstAttribute(),
        constraint.secondAttribute(), constraint.relation(), constraint.multiplier() };
    double constant = constraint.constant();
    double priority = constraint.priority();

    if (!added && record.key == key) {
        bool changed = constant != record.constant || priority != record.priority;
        if (!record.solverConstraint && !changed)
            return;
        changed_ = changed_ || changed;
        if (record.solverConstraint) {
            // The expression's constant is minus the constraint's: positions carry no constant.
            bool kept = (priority == record.priority || solver_.setPriority(*record.solverConstraint, priority))
                && (constant == record.constant || solver_.setConstant(*record.solverConstraint, record.solverConstraint->expression().constant() - (constant - record.constant)));
            record.constant = constant;
            record.priority = priority;
            if (changed)
                record.reported = false;
            if (!kept)
                record.solverConstraint.reset();
            return;
        }
    }
    changed_ = true;
    if (record.solverConstraint)
        solver_.removeConstraint(*record.solverConstraint);
    record.constraint = candidate.constraint;
    record.key = key;
    record.constant = constant;
    record.priority = priority;
    record.reported = false;
    record.solverConstraint = makeSolverConstraint(constraint, key);
    if (record.solverConstraint && !solver_.addConstraint(*record.solverConstraint))
        record.solverConstraint.reset();
}

void RootLayout::sweep()
{
    std::erase_if(constraints_, [this](auto& entry) {
        if (entry.second.seenInPass == pass_)
            return false;
        if (entry.second.solverConstraint)
            solver_.removeConstraint(*entry.second.solverConstraint);
        changed_ = true;
        return true;
    });
    for (auto entry = views_.begin(); entry != views_.end();) {
        if (entry->second.seenInPass == pass_) {
            ++entry;
            continue;
        }
        entry->second.removeFrom(solver_);
        entry = views_.erase(entry);
        changed_ = true;
    }
}

// Constraints the solver let go of while recovering from a conflict elsewhere.
void RootLayout::noteDropped()
{
    for (const auto& dropped : solver_.takeDroppedConstraints()) {
        bool ofAConstraint = false;
        for (auto& [address, record] : constraints_) {
            if (record.solverConstraint && *record.solverConstraint == dropped) {
                record.solverConstraint.reset();
                ofAConstraint = true;
            }
        }
        // A constraint's own breakage is reported by reportBroken; a frame or an intrinsic size
        // dropped this way is said here, and comes back in retryBroken when it fits.
        if (!ofAConstraint)
            LayoutDiagnostics::record("a view's frame or intrinsic size was dropped while resolving a conflict; it comes back when it fits");
    }
}

// Each broken constraint is reported once, until it changes or fits again.
void RootLayout::reportBroken()
{
    for (auto& [address, record] : constraints_) {
        auto constraint = record.constraint.lock();
        if (record.solverConstraint || record.reported || !constraint)
            continue;
        record.reported = true;
        LayoutDiagnostics::record("unable to satisfy " + constraint->description() + " together with the required constraints; breaking it");
    }
}

void RootLayout::retryBroken()
{
    // Frames and intrinsic sizes first: they win over the constraints that contradicted them.
    for (auto& [address, view] : views_)
        view.restoreDropped(solver_);
    for (auto& [address, record] : constraints_) {
        auto constraint = record.constraint.lock();
        if (record.solverConstraint || !constraint || record.seenInPass != pass_)
            continue;
        std::optional<SolverConstraint> made = makeSolverConstraint(*constraint, record.key);
        if (made && solver_.addConstraint(*made)) {
            record.solverConstraint = std::move(made);
            record.reported = false;
        }
    }
}

void RootLayout::applyFrames()
{
    std::vector<std::pair<std::shared_ptr<UIView>, CGRect>> frames;
    for (const auto& [address, record] : views_) {
        auto view = record.view();
        if (!view || address == rootAddress_ || view->translatesAutoresizingMaskIntoConstraints)
            continue;
        auto parent = views_.find(record.superview());
        if (parent == views_.end())
            continue;
        const auto& mine = record.variables();
        const auto& theirs = parent->second.variables();
        CGRect frame { snapped(mine.left.value() - theirs.left.value()), snapped(mine.top.value() - theirs.top.value()),
            snapped(mine.width.value()), snapped(mine.height.value()) };
        if (frame != view->frame())
            frames.emplace_back(std::move(view), frame);
    }
    // Frame setters may run code of their own; the records are not walked while they do.
    for (const auto& [view, frame] : frames)
        view->setFrame(frame);
}

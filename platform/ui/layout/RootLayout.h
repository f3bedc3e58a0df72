#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/LayoutTypes.h"
#include "platform/ui/layout/LayoutViewRecord.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/SimplexSolver.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class UIView;

// The constraint solver of one view tree, kept between layout passes. Each view taking part has
// four variables: its frame in the root's coordinates (left, top, width, height), which makes
// constraints between any two views of the tree plain linear equations. A pass compares what the
// tree holds now with what the solver holds and applies only the differences: constraints added
// or removed, constants and priorities changed, intrinsic sizes changed, fixed frames moved.
class RootLayout {
public:
    // How the root's own size is decided: fixed to its bounds (a normal pass), or pulled towards
    // a target at some priority (measuring a fitting size).
    struct RootSizing {
        std::optional<CGSize> target;
        UILayoutPriority horizontalPriority = UILayoutPriorityFittingSizeLevel;
        UILayoutPriority verticalPriority = UILayoutPriorityFittingSizeLevel;
    };

    explicit RootLayout(const std::shared_ptr<UIView>& root);
    RootLayout(const std::shared_ptr<UIView>& root, RootSizing sizing);
    RootLayout(const RootLayout&) = delete;
    RootLayout& operator=(const RootLayout&) = delete;

    // Brings the solver up to date with the tree and solves it; applyFrames sets the frames of the
    // views that do not translate their frames into constraints. Does nothing when the root is
    // gone or a pass is already running (a frame setter asking for layout again).
    void update(bool applyFrames);
    // The root's solved size (meaningful for a fitting pass).
    CGSize rootSize() const;

private:
    struct ShapeKey {
        const UIView* first = nullptr;
        const UIView* second = nullptr;
        const UIView* space = nullptr;
        NSLayoutAttribute firstAttribute = NSLayoutAttribute::NotAnAttribute;
        NSLayoutAttribute secondAttribute = NSLayoutAttribute::NotAnAttribute;
        NSLayoutRelation relation = NSLayoutRelation::Equal;
        double multiplier = 1;
        friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
    };
    struct ConstraintRecord {
        std::weak_ptr<NSLayoutConstraint> constraint;
        ShapeKey key;
        // Empty while the constraint is broken (it contradicted required constraints).
        std::optional<SolverConstraint> solverConstraint;
        double constant = 0;
        double priority = 0;
        unsigned seenInPass = 0;
        bool reported = false;
    };
    struct Candidate {
        std::shared_ptr<NSLayoutConstraint> constraint;
        std::shared_ptr<UIView> first;
        std::shared_ptr<UIView> second;
        std::shared_ptr<UIView> space;
    };

    std::vector<Candidate> gatherConstraints() const;
    static LinearExpression positionIn(const LayoutViewRecord& view, NSLayoutAttribute attribute, const LayoutViewRecord& space);
    LayoutViewRecord& ensureView(const std::shared_ptr<UIView>& view);
    std::vector<LayoutViewRecord::Pin> pinsFor(const LayoutViewRecord& record, const UIView& view) const;
    void refreshConstraint(const Candidate& candidate);
    std::optional<SolverConstraint> makeSolverConstraint(const NSLayoutConstraint& constraint, const ShapeKey& key);
    void sweep();
    void markInUse(const std::vector<Candidate>& candidates);
    void noteDropped();
    void reportBroken();
    void retryBroken();
    void applyFrames();

    std::weak_ptr<UIView> root_;
    const UIView* rootAddress_;
    bool updating_ = false;
    RootSizing sizing_;
    SimplexSolver solver_;
    std::unordered_map<const UIView*, LayoutViewRecord> views_;
    std::unordered_map<const NSLayoutConstraint*, ConstraintRecord> constraints_;
    unsigned pass_ = 0;
    // Whether this pass changed the solver; a broken constraint may fit again after a change.
    bool changed_ = false;
};

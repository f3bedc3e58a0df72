#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/LayoutTypes.h"

#include <memory>

class UIView;

// Targets for LayoutEngine::fittingSize: as small or as large as the constraints allow.
inline constexpr CGSize UILayoutFittingCompressedSize { 0, 0 };
inline constexpr CGSize UILayoutFittingExpandedSize { 100000, 100000 };

namespace LayoutEngine {

// Solves the constraints of the whole tree the view belongs to and sets the frames of the views
// that do not translate their frames into constraints. One solver is kept per tree and updated
// with what changed since the previous pass.
void solve(UIView& view);

// The size the view's constraints give it when its own width and height are only pulled towards
// targetSize at the given priorities. Frames are left alone.
CGSize fittingSize(UIView& view, CGSize targetSize, UILayoutPriority horizontalPriority = UILayoutPriorityFittingSizeLevel,
    UILayoutPriority verticalPriority = UILayoutPriorityFittingSizeLevel);

// The nearest view that is (or contains) both; either may be null, meaning "only the other".
std::shared_ptr<UIView> nearestCommonAncestor(const std::shared_ptr<UIView>& first, const std::shared_ptr<UIView>& second);

} // namespace LayoutEngine

#pragma once

#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"

#include <functional>
#include <memory>
#include <vector>

class UIView;

// A compact way to constrain a view in code:
//
//     makeConstraints(view, [&](ConstraintMaker& make) {
//         make.left.equalToSuperview().offset(15);
//         make.top.equalTo(bottomOf(titleLabel)).offset(10);
//         make.width.equalTo(150);
//         make.height.equalTo(otherView).multipliedBy(0.5);
//         heightConstraint = make.bottom.equalToSuperview().priority(250).constraint();
//     });
//
// The view stops translating its frame into constraints. Each function returns the constraints it
// installed (updateConstraints: the ones it changed or added), so they can be kept and changed.
using ConstraintBuilderBlock = std::function<void(ConstraintMaker&)>;

std::vector<std::shared_ptr<NSLayoutConstraint>> makeConstraints(UIView& view, const ConstraintBuilderBlock& block);
// Removes every constraint the builder made for the view, then makes the new ones.
std::vector<std::shared_ptr<NSLayoutConstraint>> remakeConstraints(UIView& view, const ConstraintBuilderBlock& block);
// Changes the constants of the builder's constraints that match a line (same attribute, relation,
// other item and attribute, multiplier); lines without a match are added.
std::vector<std::shared_ptr<NSLayoutConstraint>> updateConstraints(UIView& view, const ConstraintBuilderBlock& block);
// Removes every constraint the builder made for the view.
void removeConstraints(UIView& view);

// The same for views held by pointer; a null view makes nothing.
std::vector<std::shared_ptr<NSLayoutConstraint>> makeConstraints(const std::shared_ptr<UIView>& view, const ConstraintBuilderBlock& block);
std::vector<std::shared_ptr<NSLayoutConstraint>> remakeConstraints(const std::shared_ptr<UIView>& view, const ConstraintBuilderBlock& block);
std::vector<std::shared_ptr<NSLayoutConstraint>> updateConstraints(const std::shared_ptr<UIView>& view, const ConstraintBuilderBlock& block);

// Another view's edge, centre or size as a target: `make.top.equalTo(bottomOf(label))`.
NSLayoutXAxisAnchor leftOf(UIView& view);
NSLayoutXAxisAnchor rightOf(UIView& view);
NSLayoutXAxisAnchor leadingOf(UIView& view);
NSLayoutXAxisAnchor trailingOf(UIView& view);
NSLayoutXAxisAnchor centerXOf(UIView& view);
NSLayoutYAxisAnchor topOf(UIView& view);
NSLayoutYAxisAnchor bottomOf(UIView& view);
NSLayoutYAxisAnchor centerYOf(UIView& view);
NSLayoutDimension widthOf(UIView& view);
NSLayoutDimension heightOf(UIView& view);

inline NSLayoutXAxisAnchor leftOf(const std::shared_ptr<UIView>& view) { return leftOf(*view); }
inline NSLayoutXAxisAnchor rightOf(const std::shared_ptr<UIView>& view) { return rightOf(*view); }
inline NSLayoutXAxisAnchor leadingOf(const std::shared_ptr<UIView>& view) { return leadingOf(*view); }
inline NSLayoutXAxisAnchor trailingOf(const std::shared_ptr<UIView>& view) { return trailingOf(*view); }
inline NSLayoutXAxisAnchor centerXOf(const std::shared_ptr<UIView>& view) { return centerXOf(*view); }
inline NSLayoutYAxisAnchor topOf(const std::shared_ptr<UIView>& view) { return topOf(*view); }
inline NSLayoutYAxisAnchor bottomOf(const std::shared_ptr<UIView>& view) { return bottomOf(*view); }
inline NSLayoutYAxisAnchor centerYOf(const std::shared_ptr<UIView>& view) { return centerYOf(*view); }
inline NSLayoutDimension widthOf(const std::shared_ptr<UIView>& view) { return widthOf(*view); }
inline NSLayoutDimension heightOf(const std::shared_ptr<UIView>& view) { return heightOf(*view); }

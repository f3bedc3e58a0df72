#pragma once

// Names shared by views and the constraint layout.
enum class UILayoutConstraintAxis { Horizontal, Vertical };

using UILayoutPriority = float;
inline constexpr UILayoutPriority UILayoutPriorityRequired = 1000;
inline constexpr UILayoutPriority UILayoutPriorityDefaultHigh = 750;
inline constexpr UILayoutPriority UILayoutPriorityDefaultLow = 250;
inline constexpr UILayoutPriority UILayoutPriorityFittingSizeLevel = 50;

// An intrinsic size component meaning "no natural size on this axis".
inline constexpr double UIViewNoIntrinsicMetric = -1;

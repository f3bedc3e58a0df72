#pragma once

#include <string>

// How an animation's progress is paced over one run.
enum class CAMediaTimingFunction { linear, easeIn, easeOut, easeInEaseOut };

// An animation of one numeric property of a layer (named by its key path, such as "strokeEnd")
// from one value to another, run `repeatCount` times (0 runs once). While it runs the layer draws
// the animated value; once it is over the layer draws its own value again when the animation is
// removed on completion, else it holds the last value until the animation is removed.
struct CABasicAnimation {
    std::string keyPath;
    double fromValue = 0;
    double toValue = 1;
    double duration = 0.25;
    CAMediaTimingFunction timingFunction = CAMediaTimingFunction::linear;
    float repeatCount = 0;
    bool removedOnCompletion = true;

    // How long all the runs take.
    double totalDuration() const;
    // The value `elapsed` seconds after the start (the end value from the end on).
    double valueAt(double elapsed) const;
};

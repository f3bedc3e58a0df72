#include "platform/ui/CABasicAnimation.h"

#include <algorithm>
#include <cmath>

namespace {

// The cubic timing curves through (0, 0) and (1, 1) with the standard control points, solved for
// the progress at a fraction of the time.
double bezierCoordinate(double t, double first, double second)
{
    const double u = 1 - t;
    return 3 * u * u * t * first + 3 * u * t * t * second + t * t * t;
}

double solveCurve(double time, double x1, double y1, double x2, double y2)
{
    double low = 0;
    double high = 1;
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        if (bezierCoordinate(middle, x1, x2) < time)
            low = middle;
        else
            high = middle;
    }
    return bezierCoordinate((low + high) / 2, y1, y2);
}

double paced(double time, CAMediaTimingFunction function)
{
    switch (function) {
    case CAMediaTimingFunction::linear:
        return time;
    case CAMediaTimingFunction::easeIn:
        return solveCurve(time, 0.42, 0, 1, 1);
    case CAMediaTimingFunction::easeOut:
        return solveCurve(time, 0, 0, 0.58, 1);
    case CAMediaTimingFunction::easeInEaseOut:
        return solveCurve(time, 0.42, 0, 0.58, 1);
    }
    return time;
}

} // namespace

double CABasicAnimation::totalDuration() const
{
    return std::max(0.0, duration) * std::max(1.0, static_cast<double>(repeatCount));
}

double CABasicAnimation::valueAt(double elapsed) const
{
    if (duration <= 0 || elapsed >= totalDuration())
        return toValue;
    const double runTime = std::fmod(std::max(0.0, elapsed), duration) / duration;
    return fromValue + (toValue - fromValue) * paced(runTime, timingFunction);
}

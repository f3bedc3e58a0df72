#include "platform/ui/Geometry.h"

CGRect CGRect::intersection(const CGRect& r) const
{
    if (!intersects(r))
        return CGRectZero;
    const CGFloat x = std::max(minX(), r.minX());
    const CGFloat y = std::max(minY(), r.minY());
    return {x, y, std::min(maxX(), r.maxX()) - x, std::min(maxY(), r.maxY()) - y};
}

CGRect CGRect::unionWith(const CGRect& r) const
{
    if (isEmpty())
        return r.standardized();
    if (r.isEmpty())
        return standardized();
    const CGFloat x = std::min(minX(), r.minX());
    const CGFloat y = std::min(minY(), r.minY());
    return {x, y, std::max(maxX(), r.maxX()) - x, std::max(maxY(), r.maxY()) - y};
}

CGRect CGRect::insetBy(CGFloat dx, CGFloat dy) const
{
    const CGRect s = standardized();
    return {s.origin.x + dx, s.origin.y + dy, std::max(0.0, s.size.width - 2 * dx), std::max(0.0, s.size.height - 2 * dy)};
}

CGRect CGRect::inset(const UIEdgeInsets& insets) const
{
    const CGRect s = standardized();
    return {s.origin.x + insets.left, s.origin.y + insets.top,
            std::max(0.0, s.size.width - insets.left - insets.right),
            std::max(0.0, s.size.height - insets.top - insets.bottom)};
}

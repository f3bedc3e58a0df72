#include "platform/ui/Geometry.h"

#include <gtest/gtest.h>

// Tests that containment is half-open: the far edges belong to the next rectangle.
TEST(GeometryTests, ContainsIsHalfOpen)
{
    const CGRect rect{10, 20, 30, 40};
    struct Case {
        CGPoint point;
        bool inside;
    };
    const Case cases[] = {
        {{10, 20}, true}, {{39.999, 59.999}, true}, {{40, 30}, false}, {{20, 60}, false}, {{9.999, 30}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rect.contains(c.point), c.inside) << c.point.x << "," << c.point.y;
    EXPECT_TRUE(rect.contains(CGRect{10, 20, 30, 40}));
    EXPECT_FALSE(rect.contains(CGRect{10, 20, 31, 40}));
}

// Tests that intersection, union and insets give the usual rectangles, and touching edges do not meet.
TEST(GeometryTests, IntersectionUnionAndInsets)
{
    const CGRect a{0, 0, 100, 50};
    EXPECT_EQ(a.intersection({50, 25, 100, 100}), (CGRect{50, 25, 50, 25}));
    EXPECT_FALSE(a.intersects({100, 0, 10, 10}));
    EXPECT_EQ(a.intersection({100, 0, 10, 10}), CGRectZero);
    EXPECT_EQ(a.unionWith({150, 100, 10, 10}), (CGRect{0, 0, 160, 110}));
    EXPECT_EQ(a.unionWith(CGRectZero), a);
    EXPECT_EQ(a.insetBy(10, 5), (CGRect{10, 5, 80, 40}));
    EXPECT_EQ(a.insetBy(60, 0).size.width, 0);
    EXPECT_EQ(a.inset({1, 2, 3, 4}), (CGRect{2, 1, 94, 46}));
}

// Tests that a rectangle with a negative size reports its edges as the area it covers.
TEST(GeometryTests, NegativeSizesAreStandardized)
{
    const CGRect flipped{100, 100, -40, -20};
    EXPECT_EQ(flipped.minX(), 60);
    EXPECT_EQ(flipped.maxY(), 100);
    EXPECT_EQ(flipped.standardized(), (CGRect{60, 80, 40, 20}));
    EXPECT_TRUE(flipped.contains(CGPoint{70, 90}));
}

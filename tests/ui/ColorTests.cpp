#include "platform/ui/UIColor.h"

#include <gtest/gtest.h>

// Tests that components are kept in single precision, so they compare exactly with the floats the
// app expects (51/255.0 as a float; black at 0.8 alpha is 0.800000011920929).
TEST(ColorTests, ComponentsAreSinglePrecision)
{
    const UIColor text = UIColor::fromRGB255(51, 51, 51);
    EXPECT_EQ(text.redComponent(), static_cast<float>(51 / 255.0));
    CGFloat red = -1;
    CGFloat alpha = -1;
    EXPECT_TRUE(UIColor::black().withAlphaComponent(0.8).getRed(&red, nullptr, nullptr, &alpha));
    EXPECT_EQ(red, 0.0);
    EXPECT_EQ(alpha, 0.800000011920929);
    EXPECT_EQ(UIColor::white(0, 0.2).alphaComponent(), 0.2f);
}

// Tests that equality compares every component exactly, alpha included.
TEST(ColorTests, EqualityIsExact)
{
    EXPECT_EQ(UIColor::fromRGB255(0, 134, 230), UIColor(0, 134 / 255.0, 230 / 255.0));
    EXPECT_NE(UIColor::black(), UIColor::clear());
    EXPECT_NE(UIColor::white(), UIColor::white(1, 0.99));
    EXPECT_EQ(UIColor::white(), UIColor(1, 1, 1, 1));
    EXPECT_NE(UIColor::red(), UIColor::systemRed());
}

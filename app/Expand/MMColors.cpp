#include "app/Expand/MMColors.h"

namespace {

UIColor rgb255(int red, int green, int blue)
{
    return rgbColor(red / 255.0, green / 255.0, blue / 255.0);
}

} // namespace

UIColor rgbColor(CGFloat red, CGFloat green, CGFloat blue)
{
    return UIColor(red, green, blue, 1);
}

const UIColor& kThemeBlueColor()
{
    static const UIColor color = rgb255(0, 134, 230);
    return color;
}

const UIColor& kBackgroundGrayColor()
{
    static const UIColor color = rgb255(245, 245, 245);
    return color;
}

const UIColor& kSeparatorGrayColor()
{
    static const UIColor color = rgb255(221, 221, 221);
    return color;
}

const UIColor& kTextDarkColor()
{
    static const UIColor color = rgb255(51, 51, 51);
    return color;
}

const UIColor& kTextMediumColor()
{
    static const UIColor color = rgb255(102, 102, 102);
    return color;
}

const UIColor& kTextLightColor()
{
    static const UIColor color = rgb255(153, 153, 153);
    return color;
}

const UIColor& kIncomeGreenColor()
{
    static const UIColor color = rgb255(6, 202, 52);
    return color;
}

const UIColor& kExpenseOrangeColor()
{
    static const UIColor color = rgb255(253, 111, 34);
    return color;
}

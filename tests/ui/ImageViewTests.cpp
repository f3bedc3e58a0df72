#include "ControlsTestSupport.h"

#include "platform/ui/UIImageView.h"

#include <gtest/gtest.h>

using namespace ControlsTestSupport;

// Tests where a 40 × 20 image goes in a 100 × 100 view under each content mode.
TEST(ImageViewTests, ContentModeRects)
{
    struct Case {
        UIViewContentMode mode;
        CGRect rect;
    };
    const Case cases[] = {
        {UIViewContentMode::ScaleToFill, {0, 0, 100, 100}},
        {UIViewContentMode::ScaleAspectFit, {0, 25, 100, 50}},
        {UIViewContentMode::ScaleAspectFill, {-50, 0, 200, 100}},
        {UIViewContentMode::Center, {30, 40, 40, 20}},
        {UIViewContentMode::Top, {30, 0, 40, 20}},
        {UIViewContentMode::Bottom, {30, 80, 40, 20}},
        {UIViewContentMode::Left, {0, 40, 40, 20}},
        {UIViewContentMode::Right, {60, 40, 40, 20}},
        {UIViewContentMode::TopLeft, {0, 0, 40, 20}},
        {UIViewContentMode::BottomRight, {60, 80, 40, 20}},
    };
    auto view = UIImageView::create({10, 10, 100, 100});
    view->setImage(UIImage::filled({40, 20}, 1, 0, 0));
    for (const Case& c : cases) {
        view->setContentMode(c.mode);
        EXPECT_EQ(view->imageRect(), c.rect) << static_cast<int>(c.mode);
    }
}

// Tests that the natural size is the shown image's, that the highlighted image replaces the image
// only while highlighted and set, and that no image means no natural size.
TEST(ImageViewTests, IntrinsicSizeAndHighlightedImage)
{
    auto view = UIImageView::create();
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric}));
    auto normal = UIImage::filled({10, 7}, 0, 0, 0);
    auto highlighted = UIImage::filled({24, 24}, 0, 0, 0);
    view->setImage(normal);
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{10, 7}));
    view->setHighlighted(true);
    EXPECT_EQ(view->displayedImage(), normal);
    view->setHighlightedImage(highlighted);
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{24, 24}));
    view->setHighlighted(false);
    EXPECT_EQ(view->displayedImage(), normal);
    EXPECT_EQ(UIImageView::create(normal)->frame(), (CGRect{0, 0, 10, 7}));
}

// Tests that aspect-fill content is cut off at the view's edges: the image's rectangle reaches
// past them, its pixels do not.
TEST(ImageViewTests, AspectFillIsCutAtTheEdges)
{
    auto host = UIView::create({0, 0, 60, 40});
    host->setBackgroundColor(UIColor::white());
    auto view = UIImageView::create({20, 10, 20, 20});
    view->setImage(UIImage::filled({40, 20}, 1, 0, 0));
    view->setContentMode(UIViewContentMode::ScaleAspectFill);
    host->addSubview(view);

    EXPECT_EQ(view->imageRect(), (CGRect{-10, 0, 40, 20}));
    const auto image = render(*host);
    EXPECT_TRUE(isWhite(pixelAt(*image, 15, 20)));
    EXPECT_TRUE(isWhite(pixelAt(*image, 45, 20)));
    EXPECT_EQ(pixelAt(*image, 21, 20).red, 255);
    EXPECT_EQ(pixelAt(*image, 38, 20).green, 0);
}

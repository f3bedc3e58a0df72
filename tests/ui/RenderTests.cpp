#include "platform/ui/CAShapeLayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/ViewRenderer.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace {

struct Colour {
    int red, green, blue, alpha;
    friend bool operator==(const Colour&, const Colour&) = default;
};

std::ostream& operator<<(std::ostream& out, const Colour& p)
{
    return out << "rgba(" << p.red << "," << p.green << "," << p.blue << "," << p.alpha << ")";
}

// Reads the rendered colour at a point (in points) of an image at scale 2.
Colour colourAt(const UIImage& image, CGFloat x, CGFloat y)
{
    cairo_surface_flush(image.surface());
    const int px = static_cast<int>(x * image.scale());
    const int py = static_cast<int>(y * image.scale());
    const unsigned char* row = cairo_image_surface_get_data(image.surface()) + py * cairo_image_surface_get_stride(image.surface());
    const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[px];
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF),
            static_cast<int>(argb >> 24)};
}

const Colour white{255, 255, 255, 255};
const Colour red{255, 0, 0, 255};
const Colour green{0, 255, 0, 255};
const Colour blue{0, 0, 255, 255};

class RenderTests : public ::testing::Test {
protected:
    HeadlessDriver driver{{375, 812}, 2};
    // A white 100 × 100 canvas to put views on.
    std::shared_ptr<UIView> canvas = [] {
        auto view = UIView::create({0, 0, 100, 100});
        view->setBackgroundColor(UIColor::white());
        return view;
    }();

    std::shared_ptr<UIView> addBox(const CGRect& frame, const UIColor& color, UIView* parent = nullptr)
    {
        auto box = UIView::create(frame);
        box->setBackgroundColor(color);
        (parent ? parent : canvas.get())->addSubview(box);
        return box;
    }
};

} // namespace

// Tests that backgrounds are painted at their frames, hidden views are skipped and alpha blends.
TEST_F(RenderTests, BackgroundHiddenAndAlpha)
{
    addBox({10, 10, 30, 30}, UIColor::red());
    addBox({50, 10, 30, 30}, UIColor::blue())->setHidden(true);
    addBox({10, 50, 30, 30}, UIColor::green())->setAlpha(0.5);
    auto image = ViewRenderer::snapshot(*canvas);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 200);
    EXPECT_EQ(colourAt(*image, 20, 20), red);
    EXPECT_EQ(colourAt(*image, 5, 5), white);
    EXPECT_EQ(colourAt(*image, 60, 20), white);
    const Colour blended = colourAt(*image, 20, 60);
    EXPECT_NEAR(blended.red, 128, 1);
    EXPECT_EQ(blended.green, 255);
}

// Tests that a corner radius with masksToBounds clips the subviews at the corners, the border is
// drawn over them, and without masking subviews are not clipped.
TEST_F(RenderTests, BorderAndClippedCorners)
{
    auto card = addBox({10, 10, 60, 60}, UIColor::red());
    card->layer().setCornerRadius(20);
    card->layer().setMasksToBounds(true);
    card->layer().setBorderWidth(4);
    card->layer().setBorderColor(UIColor::blue());
    addBox({0, 0, 60, 60}, UIColor::green(), card.get());
    auto image = ViewRenderer::snapshot(*canvas);
    EXPECT_EQ(colourAt(*image, 12, 12), white) << "corner clipped";
    EXPECT_EQ(colourAt(*image, 40, 40), green);
    EXPECT_EQ(colourAt(*image, 11, 40), blue) << "border on top";

    card->layer().setMasksToBounds(false);
    image = ViewRenderer::snapshot(*canvas);
    EXPECT_EQ(colourAt(*image, 12, 12), green);
}

// Tests that a label's text leaves dark pixels inside its frame and none outside it.
TEST_F(RenderTests, LabelTextIsDrawn)
{
    auto label = UILabel::create({10, 30, 80, 30});
    label->setText("价格 99");
    label->setFont(UIFont::systemFont(15));
    label->setTextColor(UIColor::black());
    canvas->addSubview(label);
    auto image = ViewRenderer::snapshot(*canvas);
    int darkInside = 0;
    int darkOutside = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const Colour p = colourAt(*image, x, y);
            const bool dark = p.red < 100 && p.green < 100 && p.blue < 100;
            (label->frame().contains(CGPoint{static_cast<CGFloat>(x), static_cast<CGFloat>(y)}) ? darkInside : darkOutside) += dark;
        }
    }
    EXPECT_GT(darkInside, 20);
    EXPECT_EQ(darkOutside, 0);
}

// Tests that an even-odd shape layer dims everything but its hole, over the subviews.
TEST_F(RenderTests, EvenOddShapeLayerDimsAroundAHole)
{
    addBox({0, 0, 100, 100}, UIColor::white());
    auto mask = CAShapeLayer::create();
    CGPath path;
    path.addRect({0, 0, 100, 100});
    path.addRect({25, 25, 50, 50});
    mask->setPath(path);
    mask->setFillRule(CGPathFillRule::EvenOdd);
    mask->setFillColor(UIColor::black().withAlphaComponent(0.5));
    canvas->layer().addSublayer(mask);
    auto image = ViewRenderer::snapshot(*canvas);
    EXPECT_NEAR(colourAt(*image, 10, 10).red, 128, 1);
    EXPECT_EQ(colourAt(*image, 50, 50), white);
}

// Tests that rendering clears the redraw flags and a visible change sets them up to the root.
TEST_F(RenderTests, RedrawFlags)
{
    auto box = addBox({10, 10, 30, 30}, UIColor::red());
    EXPECT_TRUE(canvas->subtreeNeedsDisplay());
    ViewRenderer::snapshot(*canvas);
    EXPECT_FALSE(canvas->subtreeNeedsDisplay());
    EXPECT_FALSE(box->needsDisplay());
    box->layer().setCornerRadius(4);
    EXPECT_TRUE(box->needsDisplay());
    EXPECT_TRUE(canvas->subtreeNeedsDisplay());
}

// Tests a layer's shadow: the shape of the box moved by the offset, in the shadow's colour at its
// opacity, under the box and outside its bounds; the radius blurs its edges (over three times the
// radius at most); none without an opacity (the default) or when the layer masks to its bounds. A
// render clipped to a part of the shadow away from the box still finds the whole shape.
TEST_F(RenderTests, LayerShadow)
{
    auto box = addBox({30, 30, 40, 40}, UIColor::red());
    EXPECT_EQ(box->layer().shadowRadius(), 3);
    EXPECT_EQ(box->layer().shadowOffset(), (CGSize { 0, -3 }));
    box->layer().setShadowOffset(CGSize { 4, 4 });
    box->layer().setShadowRadius(0);
    EXPECT_EQ(colourAt(*ViewRenderer::snapshot(*canvas), 72, 50), white) << "no opacity, no shadow";

    box->layer().setShadowOpacity(0.5);
    auto image = ViewRenderer::snapshot(*canvas);
    const Colour sharp = colourAt(*image, 72, 50);
    EXPECT_NEAR(sharp.red, 128, 1);
    EXPECT_EQ(sharp.red, sharp.green);
    EXPECT_EQ(sharp.red, sharp.blue);
    EXPECT_EQ(colourAt(*image, 50, 50), red);
    EXPECT_EQ(colourAt(*image, 32, 72), white);
    EXPECT_EQ(colourAt(*image, 72, 32), white);
    EXPECT_EQ(colourAt(*image, 74.5, 50), white);

    box->layer().setShadowRadius(3);
    image = ViewRenderer::snapshot(*canvas);
    const Colour inside = colourAt(*image, 72, 50);
    const Colour outside = colourAt(*image, 76, 50);
    EXPECT_GT(inside.red, sharp.red + 10);
    EXPECT_LT(inside.red, outside.red - 20);
    EXPECT_LT(outside.red, 250);
    EXPECT_EQ(colourAt(*image, 84, 50), white);
    EXPECT_EQ(colourAt(*image, 50, 50), red);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 2, 2);
    cairo_rectangle(cr, 74, 40, 20, 20);
    cairo_clip(cr);
    CGContext context(cr);
    ViewRenderer::render(*canvas, context);
    cairo_destroy(cr);
    const auto clipped = UIImage::fromSurface(surface, 2);
    cairo_surface_destroy(surface);
    EXPECT_EQ(colourAt(*clipped, 76, 50), outside);

    box->layer().setMasksToBounds(true);
    EXPECT_EQ(colourAt(*ViewRenderer::snapshot(*canvas), 76, 50), white);
}

// Tests that a change of a layer that casts a shadow, or stops casting one, redraws its superview,
// over which the shadow falls.
TEST_F(RenderTests, ShadowChangesRedrawTheSuperview)
{
    auto box = addBox({10, 10, 30, 30}, UIColor::red());
    ViewRenderer::snapshot(*canvas);
    box->layer().setCornerRadius(2);
    EXPECT_FALSE(canvas->needsDisplay());
    box->layer().setShadowOpacity(0.3f);
    EXPECT_TRUE(canvas->needsDisplay());
    ViewRenderer::snapshot(*canvas);
    box->layer().setShadowOpacity(0);
    EXPECT_TRUE(canvas->needsDisplay());
    ViewRenderer::snapshot(*canvas);
    box->layer().setCornerRadius(3);
    EXPECT_FALSE(canvas->needsDisplay());
}

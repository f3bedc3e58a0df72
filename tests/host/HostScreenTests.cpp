#include "platform/dispatch/RunLoop.h"
#include "platform/host/HostScreen.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/UIWebView.h"

#include <gtest/gtest.h>

#include <cairo.h>

namespace {

// Draws with the function into a transparent surface of the screen's size (scale 1) and reads
// back one pixel as 0xAARRGGBB.
class Canvas {
public:
    Canvas()
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 375, 667))
        , cr_(cairo_create(surface_))
    {
    }
    ~Canvas()
    {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    cairo_t* cr() const { return cr_; }
    uint32_t pixel(int x, int y) const
    {
        cairo_surface_flush(surface_);
        const auto* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        return reinterpret_cast<const uint32_t*>(row)[x];
    }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

class HostScreenTests : public ::testing::Test {
protected:
    void TearDown() override { RunLoop::resetForTesting(); }

    void renderOnce()
    {
        Canvas canvas;
        screen.update();
        screen.render(canvas.cr());
    }

    HeadlessDriver driver {{375, 667}, 1};
    std::shared_ptr<UIWindow> window = driver.makeKeyWindow();
    HostScreen screen;
};

constexpr uint32_t opaqueRed = 0xFFFF0000;

} // namespace

// Tests that the screen asks to be drawn only after a change, and that the area to redraw is the
// changed view's, or the whole screen when windows come or go.
TEST_F(HostScreenTests, RedrawsOnlyWhatChanged)
{
    auto container = UIView::create({20, 100, 200, 200});
    auto badge = UIView::create({10, 10, 30, 30});
    auto hidden = UIView::create({0, 0, 10, 10});
    hidden->setHidden(true);
    container->addSubview(badge);
    container->addSubview(hidden);
    window->addSubview(container);
    EXPECT_TRUE(screen.update());
    EXPECT_EQ(screen.dirtyRects(), (std::vector<CGRect> {{0, 0, 375, 667}}));
    renderOnce();
    EXPECT_FALSE(screen.update());

    badge->setBackgroundColor(UIColor::red());
    EXPECT_TRUE(screen.needsRedraw());
    EXPECT_EQ(screen.dirtyRects(), (std::vector<CGRect> {{30, 110, 30, 30}}));
    renderOnce();
    // A change inside a hidden view costs at most one frame, never a redraw on every turn.
    hidden->setBackgroundColor(UIColor::blue());
    renderOnce();
    EXPECT_FALSE(screen.update());

    badge->setNeedsLayout();
    EXPECT_TRUE(screen.needsRedraw());
    renderOnce();

    // Only what is on screen can be drawn: a change partly off screen is clipped to it, and one
    // wholly off screen (a carousel's next page) leaves no area at all.
    auto straddling = UIView::create({300, 600, 100, 100});
    auto nextPage = UIView::create({375, 0, 375, 200});
    window->addSubview(straddling);
    window->addSubview(nextPage);
    renderOnce();
    straddling->setBackgroundColor(UIColor::red());
    EXPECT_EQ(screen.dirtyRects(), (std::vector<CGRect> {{300, 600, 75, 67}}));
    renderOnce();
    nextPage->setBackgroundColor(UIColor::red());
    EXPECT_TRUE(screen.needsRedraw());
    EXPECT_TRUE(screen.dirtyRects().empty());
    renderOnce();

    auto alert = UIWindow::create();
    alert->setWindowLevel(UIWindowLevelAlert);
    alert->setHidden(false);
    EXPECT_TRUE(screen.update());
    EXPECT_EQ(screen.dirtyRects(), (std::vector<CGRect> {{0, 0, 375, 667}}));
    renderOnce();
    EXPECT_FALSE(screen.update());
}

// Tests where web views are placed and when they show: hidden ancestors and clipping parents hide
// them; a point covered by a drawn view is not the web view's.
TEST_F(HostScreenTests, WebViewPlacementAndHitTesting)
{
    auto content = UIView::create({0, 64, 375, 554});
    auto webView = UIWebView::create({0, 10, 375, 500});
    content->addSubview(webView);
    window->addSubview(content);
    auto hud = UIView::create({137, 250, 100, 100});
    content->addSubview(hud);
    driver.layout();

    auto placements = screen.webViewPlacements();
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0].webView, webView);
    EXPECT_EQ(placements[0].frame, (CGRect {0, 74, 375, 500}));
    EXPECT_TRUE(placements[0].visible);
    EXPECT_EQ(HostScreen::webViewAt({20, 100}), webView);
    EXPECT_EQ(HostScreen::webViewAt({187, 64 + 300}), nullptr);
    EXPECT_EQ(HostScreen::webViewAt({20, 30}), nullptr);

    content->setClipsToBounds(true);
    webView->setFrame({0, 600, 375, 500});
    EXPECT_FALSE(screen.webViewPlacements()[0].visible);
    content->setClipsToBounds(false);
    EXPECT_TRUE(screen.webViewPlacements()[0].visible);
    content->setHidden(true);
    EXPECT_TRUE(screen.webViewPlacements().empty());
}

// Tests that the cover drawn over a web view holds what lies above it (a later sibling, a window
// in front) and nothing outside the web view.
TEST_F(HostScreenTests, CoverDrawsWhatLiesAboveAWebView)
{
    auto webView = UIWebView::create({0, 100, 375, 300});
    window->addSubview(webView);
    auto toast = UIView::create({100, 350, 100, 100});
    toast->setBackgroundColor(UIColor::red());
    window->addSubview(toast);
    auto below = UIView::create({0, 0, 50, 50});
    below->setBackgroundColor(UIColor::red());
    window->insertSubview(below, 0);
    driver.layout();

    Canvas cover;
    screen.renderAbove(*webView, cover.cr());
    EXPECT_EQ(cover.pixel(150, 380), opaqueRed);
    EXPECT_EQ(cover.pixel(150, 420), 0u) << "outside the web view";
    EXPECT_EQ(cover.pixel(10, 10), 0u) << "painted before the web view";
    EXPECT_EQ(cover.pixel(10, 200), 0u);

    auto alert = UIWindow::create();
    alert->setWindowLevel(UIWindowLevelAlert);
    alert->setBackgroundColor(UIColor::red());
    alert->setHidden(false);
    Canvas covered;
    screen.renderAbove(*webView, covered.cr());
    EXPECT_EQ(covered.pixel(10, 200), opaqueRed);
}

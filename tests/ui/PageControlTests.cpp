#include "ControlsTestSupport.h"

#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

using namespace ControlsTestSupport;

// Tests that the current page stays within the pages when either changes.
TEST(PageControlTests, CurrentPageIsClamped)
{
    auto pages = UIPageControl::create();
    pages->setCurrentPage(3);
    EXPECT_EQ(pages->currentPage(), 0);
    pages->setNumberOfPages(5);
    pages->setCurrentPage(9);
    EXPECT_EQ(pages->currentPage(), 4);
    pages->setNumberOfPages(2);
    EXPECT_EQ(pages->currentPage(), 1);
    pages->setCurrentPage(-1);
    EXPECT_EQ(pages->currentPage(), 0);
    EXPECT_EQ(UIPageControl::sizeForNumberOfPages(3), (CGSize{39, 37}));
}

// Tests that a tap right of the middle moves forward, left of it back, each sending value-changed
// only when the page really changes.
TEST(PageControlTests, TapsStepPages)
{
    HeadlessDriver driver;
    auto window = driver.makeKeyWindow();
    auto pages = UIPageControl::create({0, 100, 200, 37});
    pages->setNumberOfPages(3);
    window->addSubview(pages);
    std::vector<int> changes;
    pages->addTarget(UIControlEvents::ValueChanged, [&] { changes.push_back(pages->currentPage()); });

    driver.tap(CGPoint{150, 118});
    driver.tap(CGPoint{150, 118});
    driver.tap(CGPoint{150, 118});
    driver.tap(CGPoint{50, 118});
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
}

// Tests that the dots are drawn in their colours, current one distinct, and that a single page
// draws nothing when it hides for a single page.
TEST(PageControlTests, DrawsDotsUnlessSinglePageHidden)
{
    auto pages = UIPageControl::create({0, 0, 100, 37});
    pages->setBackgroundColor(UIColor::white());
    pages->setNumberOfPages(2);
    pages->setCurrentPage(1);
    pages->setPageIndicatorTintColor(UIColor::blue());
    pages->setCurrentPageIndicatorTintColor(UIColor::red());
    auto pixelAtDot = [&](int page) {
        const CGPoint middle = pages->indicatorRect(page).center();
        return pixelAt(*render(*pages), static_cast<int>(middle.x), static_cast<int>(middle.y));
    };
    EXPECT_EQ(pixelAtDot(0).blue, 255);
    EXPECT_EQ(pixelAtDot(1).red, 255);

    pages->setNumberOfPages(1);
    pages->setHidesForSinglePage(true);
    EXPECT_FALSE(pages->showsIndicators());
    EXPECT_TRUE(isWhite(pixelAtDot(0)));
}

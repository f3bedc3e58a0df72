#include "ListTestSupport.h"

#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScrollView.h"

using namespace ListTestSupport;

namespace {

class ScrollTests : public ListTest {
protected:
    // A scroll view over the top of the window with content of the given size.
    std::shared_ptr<UIScrollView> makeScroll(CGSize content, bool paging = false)
    {
        auto scroll = UIScrollView::create({0, 0, 375, 400});
        scroll->setContentSize(content);
        scroll->setPagingEnabled(paging);
        scroll->setDelegate(recorder);
        window->addSubview(scroll);
        driver.layout();
        return scroll;
    }

    // Pages of a horizontal pager, the way the app's pagers compute them.
    static int pageOf(const UIScrollView& scroll) { return static_cast<int>(scroll.contentOffset().x / scroll.bounds().width()); }

    std::shared_ptr<ScrollRecorder> recorder = std::make_shared<ScrollRecorder>();
};

// Tests that a non-animated offset applies at once, while an animated one completes on the next
// main-queue turn and ends with did-end-scrolling-animation.
TEST_F(ScrollTests, ProgrammaticScrollingAppliesAtOnceOrOnTheNextTurn)
{
    auto scroll = makeScroll({375, 2000});
    scroll->setContentOffset({0, 300});
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 300}));
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"didScroll"}));

    recorder->calls.clear();
    scroll->setContentOffset({0, 600}, true);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 300}));
    EXPECT_TRUE(recorder->calls.empty());
    driver.pump();
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 600}));
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"didScroll", "didEndScrollingAnimation"}));

    // A later scroll replaces one that has not completed.
    recorder->calls.clear();
    scroll->setContentOffset({0, 900}, true);
    scroll->setContentOffset({0, 100});
    driver.pump();
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 100}));
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"didScroll"}));
}

// Tests that swipes on a pager turn one page each, stop at the ends, and report in the platform's order.
TEST_F(ScrollTests, SwipesTurnOnePageAtATime)
{
    auto scroll = makeScroll({375 * 3, 400}, true);
    std::vector<int> reportedPages;
    recorder->onDidEndDecelerating = [&](UIScrollView& s) { reportedPages.push_back(pageOf(s)); };

    ASSERT_TRUE(driver.swipe(*scroll, UISwipeGestureRecognizerDirectionLeft));
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{375, 0}));
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"willBeginDragging", "didScroll", "willEndDragging",
                                                          "didEndDragging(decelerate)", "willBeginDecelerating", "didScroll",
                                                          "didEndDecelerating"}));
    driver.swipe(*scroll, UISwipeGestureRecognizerDirectionLeft);
    driver.swipe(*scroll, UISwipeGestureRecognizerDirectionLeft);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{750, 0}));
    driver.swipe(*scroll, UISwipeGestureRecognizerDirectionRight);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{375, 0}));
    EXPECT_EQ(reportedPages, (std::vector<int>{1, 2, 2, 1}));

    // A slow drag of less than half a page settles back on the page it started from.
    const CGPoint start = *driver.tapPoint(*scroll);
    driver.drag(start, {start.x - 100, start.y}, 100);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{375, 0}));
}

// Tests that a drag moves the content with the finger, bouncing past the ends only when allowed.
TEST_F(ScrollTests, DragFollowsTheFingerAndRespectsTheEdges)
{
    auto scroll = makeScroll({375, 1000});
    const CGPoint start = *driver.tapPoint(*scroll);
    // Many small steps: a slow drag that leaves no momentum.
    driver.drag(start, {start.x, start.y - 150}, 150);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 150}));

    std::vector<CGFloat> offsetsWhileDragging;
    auto& app = UIApplication::shared();
    app.sendTouch(UITouchPhase::Began, start);
    for (int i = 1; i <= 40; ++i) {
        clock->advance(1.0 / 60);
        app.sendTouch(UITouchPhase::Moved, {start.x, start.y + i * 10});
    }
    offsetsWhileDragging.push_back(scroll->contentOffset().y);
    app.sendTouch(UITouchPhase::Ended, {start.x, start.y + 400});
    driver.pump();
    // 400 points down from 150: 250 past the top, shown at half the distance while held.
    EXPECT_EQ(offsetsWhileDragging, (std::vector<CGFloat>{-125}));
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 0}));

    scroll->setBounces(false);
    app.sendTouch(UITouchPhase::Began, start);
    for (int i = 1; i <= 20; ++i) {
        clock->advance(1.0 / 60);
        app.sendTouch(UITouchPhase::Moved, {start.x, start.y + i * 10});
    }
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 0}));
    app.sendTouch(UITouchPhase::Ended, {start.x, start.y + 200});
    driver.pump();
}

// Tests that a sideways drag on a vertical list inside a horizontal pager turns the pager's page.
TEST_F(ScrollTests, SidewaysDragOnAVerticalListTurnsTheOuterPager)
{
    auto pager = makeScroll({375 * 2, 400}, true);
    auto inner = UIScrollView::create({0, 0, 375, 400});
    inner->setContentSize({375, 3000});
    pager->addSubview(inner);
    driver.layout();

    driver.swipe(*inner, UISwipeGestureRecognizerDirectionLeft);
    EXPECT_EQ(pager->contentOffset(), (CGPoint{375, 0}));
    EXPECT_EQ(inner->contentOffset(), (CGPoint{0, 0}));
}

// Tests that wheel steps scroll within the content, and turn one page on a pager.
TEST_F(ScrollTests, WheelStepsScrollAndTurnPages)
{
    auto scroll = makeScroll({375, 1000});
    EXPECT_TRUE(driver.scrollBy(*scroll, {0, 120}));
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 120}));
    driver.scrollBy(*scroll, {0, 5000});
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 600}));
    EXPECT_FALSE(driver.scrollBy(*scroll, {120, 0}));

    auto pager = makeScroll({375 * 3, 400}, true);
    driver.scrollBy(*pager, {30, 0});
    EXPECT_EQ(pager->contentOffset(), (CGPoint{375, 0}));
    EXPECT_EQ(UIScrollView::wheelTarget(pager, {0, 30}), nullptr);
}

// Tests that content shrinking under the offset pulls the offset back into range.
TEST_F(ScrollTests, ShrinkingContentPullsTheOffsetBack)
{
    auto scroll = makeScroll({375, 3000});
    scroll->setContentOffset({0, 2000});
    scroll->setContentSize({375, 1000});
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 600}));
    scroll->setContentSize({375, 100});
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 0}));
}

// A delegate that zooms an image-sized view, as the image browser does.
class ZoomDelegate : public UIScrollViewDelegate {
public:
    std::shared_ptr<UIView> zoomed = UIView::create({0, 0, 300, 200});
    int didZoom = 0;
    std::shared_ptr<UIView> viewForZoomingInScrollView(UIScrollView&) override { return zoomed; }
    void scrollViewDidZoom(UIScrollView&) override { ++didZoom; }
};

// Tests that zooming scales the delegate's view and the content size within the scale limits.
TEST_F(ScrollTests, ZoomScalesTheViewWithinItsLimits)
{
    auto scroll = makeScroll({300, 200});
    auto zoom = std::make_shared<ZoomDelegate>();
    scroll->addSubview(zoom->zoomed);
    scroll->setDelegate(zoom);
    scroll->setMaximumZoomScale(3);

    scroll->setZoomScale(2);
    EXPECT_EQ(zoom->zoomed->frame().size, (CGSize{600, 400}));
    EXPECT_EQ(scroll->contentSize(), (CGSize{600, 400}));
    scroll->setZoomScale(10);
    EXPECT_EQ(scroll->zoomScale(), 3);
    EXPECT_EQ(zoom->zoomed->frame().size, (CGSize{900, 600}));
    scroll->setZoomScale(1);
    EXPECT_EQ(zoom->zoomed->frame().size, (CGSize{300, 200}));
    EXPECT_EQ(zoom->didZoom, 3);
}

} // namespace

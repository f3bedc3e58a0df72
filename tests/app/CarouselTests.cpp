#include <memory>
#include <string>
#include <vector>

#include "app/Expand/ImageLoading.h"
#include "app/Expand/MMCarouselView.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIWindow.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/support/AppHarness.h"

namespace {

class TapRecorder : public MMCarouselViewDelegate {
public:
    void carouselViewDidSelectItemAtIndexPath(MMCarouselView&, int index) override { taps.push_back(index); }
    std::vector<int> taps;
};

class CarouselTest : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        setAppImageLoader(makeAppImageLoader(cache.path().string()));
        window = driver->makeKeyWindow();
        // Made once the manual clock is in, so its timer runs on that clock.
        carousel = MMCarouselView::createFromInterface({ 0, 0, width, 150 });
        window->addSubview(carousel);
        pump();
    }
    void TearDown() override
    {
        carousel.reset();
        setAppImageLoader(nullptr);
        AppHarness::TearDown();
    }

    // The strip's item in view and the indicator's page.
    std::pair<int, int> position() const
    {
        return { static_cast<int>(carousel->collectionView->contentOffset().x / width + 0.5),
                 carousel->pageControl->currentPage() };
    }
    std::shared_ptr<UIImage> shownAt(int item) const
    {
        auto cell = std::dynamic_pointer_cast<MMCarouselCollectionViewCell>(
            carousel->collectionView->cellForItemAtIndexPath(IndexPath::forItem(item, 0)));
        return cell ? cell->imageView->image() : nullptr;
    }

    static constexpr CGFloat width = 375;
    TemporaryFolder cache;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<MMCarouselView> carousel;
    const std::vector<std::shared_ptr<UIImage>> pictures = {
        UIImage::filled({ 10, 10 }, 1, 0, 0),
        UIImage::filled({ 10, 10 }, 0, 1, 0),
        UIImage::filled({ 10, 10 }, 0, 0, 1),
    };
};

std::vector<std::string> addressesOf(const std::vector<MMCarouselItem>& items)
{
    std::vector<std::string> addresses;
    for (const auto& item : items)
        addresses.push_back(std::get<std::string>(item));
    return addresses;
}

} // namespace

// Tests that advert rows are padded with the last row in front and the first behind, that a row
// without "url" uses its "advertisementUrl", and that scheme-less addresses load over http while
// secure ones stay secure.
TEST_F(CarouselTest, PadsAdvertRowsAndLoadsTheirPictures)
{
    const auto png = UIImage::filled({ 4, 4 }, 0.2f, 0.4f, 0.6f)->pngData().value();
    const std::string body(png.begin(), png.end());
    for (const char* path : { "/a.png", "/b.png" })
        server.route(path, StubReply::raw(body, "image/png"));
    const std::string host = server.baseURL().substr(std::string("http:").size());
    const std::string a = server.url("/a.png"), b = host + "/b.png", c = "https://127.0.0.1:1/c.png";

    carousel->setAdvertisements(JSON::array({
        JSON::object({ { "url", JSON(a) } }),
        JSON::object({ { "url", JSON("") }, { "advertisementUrl", JSON(b) } }),
        JSON::object({ { "advertisementUrl", JSON(c) } }),
    }));
    ASSERT_TRUE(carousel->images);
    EXPECT_EQ(addressesOf(*carousel->images), (std::vector<std::string> { c, a, b, c, a }));
    EXPECT_EQ(carousel->pageControl->numberOfPages(), 3);
    pump();
    EXPECT_EQ(position(), (std::pair { 1, 0 })) << "the first picture, under the first dot";

    advance(2);
    ASSERT_EQ(position(), (std::pair { 2, 1 }));
    EXPECT_TRUE(waitUntil([&] { return shownAt(2) != nullptr; }));
    EXPECT_EQ(shownAt(2)->pixelWidth(), 4);
    EXPECT_EQ(server.requestsTo("/b.png").size(), 1u);
}

// Tests the endless forward loop on the clock: the first picture at once, a step every 2 seconds,
// and from the last picture a slide on to the first with the indicator back on page 0.
TEST_F(CarouselTest, AdvancesEndlesslyOnTheClock)
{
    carousel->setImages(pictures);
    advance(1.9);
    EXPECT_EQ(position(), (std::pair { 1, 0 }));
    EXPECT_EQ(shownAt(1), pictures[0]);
    const std::pair<int, int> steps[] = { { 2, 1 }, { 3, 2 }, { 1, 0 }, { 2, 1 }, { 3, 2 } };
    for (const auto& expected : steps) {
        advance(2);
        EXPECT_EQ(position(), expected);
        EXPECT_EQ(carousel->defaultIndex, expected.first);
    }
    EXPECT_EQ(shownAt(3), pictures[2]);
}

// Tests that a single picture is shown still: no indicator pages, no advance.
TEST_F(CarouselTest, SinglePictureStaysStill)
{
    carousel->setImages(std::vector<std::shared_ptr<UIImage>> { pictures[0] });
    advance(10);
    EXPECT_EQ(position(), (std::pair { 0, 0 }));
    EXPECT_EQ(carousel->pageControl->numberOfPages(), 0);
    EXPECT_FALSE(carousel->isRsume);
    EXPECT_EQ(shownAt(0), pictures[0]);
}

// Tests that a shorter list arriving while the timer runs starts again from the beginning and is
// never advanced past its items.
TEST_F(CarouselTest, ShorterListStopsTheAdvanceWithinItsItems)
{
    carousel->setImages(pictures);
    advance(4);
    ASSERT_EQ(position(), (std::pair { 3, 2 }));

    carousel->setImages(std::vector<std::shared_ptr<UIImage>> { pictures[2] });
    advance(10);
    EXPECT_EQ(position(), (std::pair { 0, 0 }));
    EXPECT_EQ(carousel->collectionView->numberOfItemsInSection(0), 1);
    EXPECT_EQ(shownAt(0), pictures[2]);

    carousel->setImageURLs({});
    advance(4);
    EXPECT_EQ(carousel->collectionView->numberOfItemsInSection(0), 0);

    carousel->setImages({ pictures[0], pictures[1] });
    pump();
    EXPECT_EQ(position(), (std::pair { 1, 0 }));
    const std::pair<int, int> steps[] = { { 2, 1 }, { 1, 0 }, { 2, 1 } };
    for (const auto& expected : steps) {
        advance(2);
        EXPECT_EQ(position(), expected);
    }
}

// Tests that swiping back from the first picture lands on the last with the indicator on the last
// page, and that the advance resumes 2 seconds after the strip settles.
TEST_F(CarouselTest, SwipingBackWrapsAndRestartsTheTimer)
{
    carousel->setImages(pictures);
    pump();
    ASSERT_EQ(position(), (std::pair { 1, 0 }));

    ASSERT_TRUE(driver->swipe(*carousel, UISwipeGestureRecognizerDirectionRight));
    EXPECT_EQ(position(), (std::pair { 3, 2 }));
    advance(1.8);
    EXPECT_EQ(position(), (std::pair { 3, 2 }));
    advance(0.2);
    EXPECT_EQ(position(), (std::pair { 1, 0 }));
}

// Tests that no advance happens while the user holds the strip.
TEST_F(CarouselTest, HoldingTheStripPausesTheAdvance)
{
    carousel->setImages(pictures);
    carousel->scrollViewWillBeginDragging(*carousel->collectionView);
    advance(10);
    EXPECT_EQ(position(), (std::pair { 1, 0 }));
}

// Tests that a tap reports the indicator's page, not the strip's item number.
TEST_F(CarouselTest, TapReportsThePage)
{
    auto recorder = std::make_shared<TapRecorder>();
    carousel->delegate = recorder;
    carousel->setImages(pictures);
    advance(2);
    ASSERT_EQ(position(), (std::pair { 2, 1 }));
    ASSERT_TRUE(driver->tap(*carousel));
    advance(2);
    ASSERT_TRUE(driver->tap(*carousel));
    EXPECT_EQ(recorder->taps, (std::vector<int> { 1, 2 }));
}

// Tests that a carousel freed while its timer runs stops advancing and nothing fires on it.
TEST_F(CarouselTest, FreedCarouselStopsItsTimer)
{
    carousel->setImages(pictures);
    std::weak_ptr<MMCarouselView> weak = carousel;
    carousel->removeFromSuperview();
    carousel.reset();
    EXPECT_TRUE(weak.expired());
    advance(10);
}

// Tests that a carousel made without an interval builds no timer and never advances.
TEST_F(CarouselTest, PlainCarouselHasNoTimer)
{
    auto plain = MMCarouselView::create({ 0, 200, width, 150 });
    window->addSubview(plain);
    plain->setImages(pictures);
    EXPECT_FALSE(plain->timer);
    advance(10);
    EXPECT_EQ(plain->collectionView->contentOffset().x, width) << "the first picture, still";
    EXPECT_EQ(plain->pageControl->numberOfPages(), 3);
}

// Tests that the first step lands on a whole page, the second picture, even when the carousel was
// not laid out before it.
TEST_F(CarouselTest, FirstStepBeforeAnyLayoutLandsOnAPage)
{
    auto fresh = MMCarouselView::createFromInterface({ 0, 200, width, 150 });
    window->addSubview(fresh);
    fresh->setImages(pictures);
    advance(2);
    EXPECT_EQ(fresh->collectionView->contentOffset().x, 2 * width);
    EXPECT_EQ(fresh->pageControl->currentPage(), 1);
    EXPECT_EQ(fresh->defaultIndex, 2);
}

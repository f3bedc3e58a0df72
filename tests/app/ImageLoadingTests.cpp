#include <memory>
#include <string>

#include "app/Expand/ImageLoading.h"
#include "app/Expand/PictureURL.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/support/AppHarness.h"

namespace {

class ImageLoadingTest : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        setAppImageLoader(makeAppImageLoader(cache.path().string()));
        servePicture("/small.png", 4);
        servePicture("/large.png", 6);
    }
    void TearDown() override
    {
        setAppImageLoader(nullptr);
        AppHarness::TearDown();
    }

    void servePicture(const std::string& path, int side)
    {
        const auto png = UIImage::filled({ static_cast<CGFloat>(side), static_cast<CGFloat>(side) }, 0.1f, 0.5f, 0.9f)
                             ->pngData()
                             .value();
        server.route(path, StubReply::raw(std::string(png.begin(), png.end()), "image/png"));
    }

    static int widthOf(const std::shared_ptr<UIImage>& image) { return image ? image->pixelWidth() : 0; }

    TemporaryFolder cache;
    const std::shared_ptr<UIImage> placeholder = UIImage::filled({ 2, 2 }, 0.8f, 0.8f, 0.8f);
};

} // namespace

// Tests that addresses without a scheme get "http:" and addresses with one keep it.
TEST(PictureURLTest, PrefixesOnlySchemelessAddresses)
{
    const std::pair<std::string, std::string> cases[] = {
        { "//img.example.com/a.png", "http://img.example.com/a.png" },
        { "http://img.example.com/a.png", "http://img.example.com/a.png" },
        { "https://img.example.com/a.png", "https://img.example.com/a.png" },
        { "HTTPS://img.example.com/a.png", "HTTPS://img.example.com/a.png" },
        { "img.example.com/a.png", "http:img.example.com/a.png" },
        { "/upload/a.png", "http:/upload/a.png" },
        { "", "http:" },
    };
    for (const auto& [address, url] : cases)
        EXPECT_EQ(pictureURL(address), url) << address;
}

// Tests that an image view shows the placeholder at once and the picture once it arrives, and
// keeps the placeholder when the picture cannot be had.
TEST_F(ImageLoadingTest, ImageViewShowsPlaceholderThenPicture)
{
    auto imageView = UIImageView::create();
    setImageWithURL(*imageView, server.url("/small.png"), placeholder);
    EXPECT_EQ(imageView->image(), placeholder);
    EXPECT_TRUE(waitUntil([&] { return widthOf(imageView->image()) == 4; }));

    auto missing = UIImageView::create();
    setImageWithURL(*missing, server.url("/missing.png"), placeholder);
    waitUntil([&] { return !server.requestsTo("/missing.png").empty(); });
    pump();
    EXPECT_EQ(missing->image(), placeholder);
}

// Tests that a reused view shows only its latest picture: an earlier reply arriving late is dropped.
TEST_F(ImageLoadingTest, LateReplyNeverLandsOnAReusedView)
{
    auto warmer = UIImageView::create();
    setImageWithURL(*warmer, server.url("/large.png"), nullptr);
    ASSERT_TRUE(waitUntil([&] { return widthOf(warmer->image()) == 6; }));

    auto cellImage = UIImageView::create();
    setImageWithURL(*cellImage, server.url("/small.png"), placeholder);
    // The cell is reused for another row, whose picture comes from memory at once.
    setImageWithURL(*cellImage, server.url("/large.png"), placeholder);
    EXPECT_EQ(widthOf(cellImage->image()), 6);
    waitUntil([&] { return !server.requestsTo("/small.png").empty(); });
    pump();
    EXPECT_EQ(widthOf(cellImage->image()), 6);

    auto cancelled = UIImageView::create();
    setImageWithURL(*cancelled, server.url("/small.png") + "?again", placeholder);
    cancelImageLoad(*cancelled);
    cancelled->setImage(nullptr);
    waitUntil([&] { return server.requestsTo("/small.png").size() == 2; });
    pump();
    EXPECT_FALSE(cancelled->image());
}

// Tests that a button gets the picture for the state asked for and leaves other states alone.
TEST_F(ImageLoadingTest, ButtonGetsThePictureForItsState)
{
    auto button = UIButton::create();
    const auto selected = UIImage::filled({ 3, 3 }, 1, 0, 0);
    button->setImage(selected, UIControlState::Selected);
    setImageWithURL(*button, server.url("/small.png"), UIControlState::Normal, placeholder);
    EXPECT_EQ(button->imageForState(UIControlState::Normal), placeholder);
    EXPECT_TRUE(waitUntil([&] { return widthOf(button->imageForState(UIControlState::Normal)) == 4; }));
    EXPECT_EQ(button->imageForState(UIControlState::Selected), selected);
}

#include <memory>
#include <string>
#include <vector>

#include "app/Expand/MMCameraPreviewView.h"
#include "app/Expand/MMCameraViewController.h"
#include "platform/ui/CAShapeLayer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIViewController.h"
#include "tests/support/AppHarness.h"
#include "tests/support/RecordingCameraCapture.h"
#include "tests/support/RecordingImagePicker.h"

namespace {

class CameraTest : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        sdks->camera->result = ImageSourceResult::success(RecordingImagePicker::samplePicture());
        showScreen(presenter);
    }

    // Makes the screen as a caller does: no arguments, a callback, presented modally.
    std::shared_ptr<MMCameraViewController> presentCamera()
    {
        auto camera = MMCameraViewController::create();
        camera->imageCallBack = [this](const std::shared_ptr<UIImage>& image) { photos.push_back(image); };
        presenter->presentViewController(camera, true);
        pump();
        return camera;
    }

    bool tapButton(const std::string& label)
    {
        auto button = driver->findByText(label);
        return button && driver->tap(*button);
    }

    std::vector<std::string> cameraCalls() const { return sdks->log->callsStartingWith("camera."); }

    std::shared_ptr<UIViewController> presenter = UIViewController::create();
    std::vector<std::shared_ptr<UIImage>> photos;
};

} // namespace

// Tests the card window's frame on a 375-point screen: 235 wide, about 372.5 high, 70 from the
// left, centred above the bottom bar.
TEST_F(CameraTest, CardWindowFitsAnUprightIdCard)
{
    const CGRect window = MMCameraPreviewView::cardWindowFrame(375, 667);
    EXPECT_EQ(window.origin.x, 70);
    EXPECT_EQ(window.size.width, 235);
    EXPECT_NEAR(window.size.height, 372.5, 0.05);
    EXPECT_NEAR(window.midY(), (667 - 100) / 2.0, 1e-9);

    auto camera = presentCamera();
    EXPECT_EQ(camera->previewView->cardWindowFrame(), window);
    EXPECT_FALSE(camera->previewView->maskLayer->isHidden());
    EXPECT_EQ(camera->previewView->maskLayer->fillRule(), CGPathFillRule::EvenOdd);
    EXPECT_EQ(camera->backView->frame(), (CGRect { 0, 567, 375, 100 }));
}

// Tests that the shutter hands the photo over once, closes the screen and stops the camera.
TEST_F(CameraTest, ShutterHandsThePhotoOverAndCloses)
{
    auto camera = presentCamera();
    EXPECT_EQ(cameraCalls(), (std::vector<std::string> { "camera.start" }));
    EXPECT_TRUE(sdks->camera->isRunning());

    ASSERT_TRUE(tapButton("拍照"));
    pump();
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0]->pixelWidth(), RecordingImagePicker::samplePicture().pixelWidth);
    EXPECT_FALSE(presenter->presentedViewController());
    EXPECT_FALSE(sdks->camera->isRunning());
    EXPECT_EQ(cameraCalls(), (std::vector<std::string> { "camera.start", "camera.capture", "camera.stop" }));
}

// Tests that back (the button, or the back key) closes the screen without a photo, and that a
// capture arriving afterwards goes nowhere.
TEST_F(CameraTest, BackClosesWithoutAPhoto)
{
    for (const bool byKey : { false, true }) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        auto camera = presentCamera();
        if (byKey)
            EXPECT_TRUE(driver->pressEscape());
        else
            ASSERT_TRUE(tapButton("返回"));
        pump();
        EXPECT_TRUE(photos.empty());
        EXPECT_FALSE(presenter->presentedViewController());
        EXPECT_FALSE(sdks->camera->isRunning());
    }

    auto second = presentCamera();
    second->saveImage();
    second->back();
    pump();
    EXPECT_TRUE(photos.empty());
}

// Tests that a failed capture hands nothing over and leaves the screen open with the camera on.
TEST_F(CameraTest, FailedCaptureLeavesTheScreenOpen)
{
    for (const auto& result : { ImageSourceResult::failed(ImageSourceFailure::unreadable),
                                ImageSourceResult::success(PickedImage { { 1, 2, 3 }, 1, 1 }) }) {
        sdks->camera->result = result;
        auto camera = presentCamera();
        ASSERT_TRUE(tapButton("拍照"));
        pump();
        EXPECT_TRUE(photos.empty());
        EXPECT_EQ(presenter->presentedViewController(), camera);
        EXPECT_TRUE(sdks->camera->isRunning());
        camera->back();
        pump();
    }
}

// Tests that the camera stops when the caller takes the screen away.
TEST_F(CameraTest, StopsWhenDismissedByTheCaller)
{
    presentCamera();
    presenter->dismissViewControllerAnimated(false);
    pump();
    EXPECT_FALSE(sdks->camera->isRunning());
    EXPECT_EQ(cameraCalls().back(), "camera.stop");
}

// Tests that without a camera the screen says so and its shutter picks a photo from the library.
TEST_F(CameraTest, WithoutACameraOffersTheLibrary)
{
    sdks->camera->available = false;
    auto camera = presentCamera();
    EXPECT_FALSE(camera->hasCamera());
    ASSERT_TRUE(camera->noCameraLabel);
    EXPECT_EQ(camera->noCameraLabel->text(), MMCameraViewController::pickFromLibraryText);
    EXPECT_TRUE(driver->findByText(MMCameraViewController::pickFromLibraryText));
    EXPECT_TRUE(camera->previewView->maskLayer->isHidden());

    ASSERT_TRUE(tapButton("拍照"));
    pump();
    EXPECT_EQ(sdks->log->callsStartingWith("imagePicker."),
              (std::vector<std::string> { "imagePicker.pick photoLibrary noEdit" }));
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_FALSE(presenter->presentedViewController());
    EXPECT_TRUE(cameraCalls().empty());
}

// Tests that without a camera and without a library the screen only says so, and its shutter does nothing.
TEST_F(CameraTest, WithoutAnySourceTheShutterDoesNothing)
{
    sdks->camera->available = false;
    sdks->imagePicker->photoLibraryAvailable = false;
    auto camera = presentCamera();
    EXPECT_EQ(camera->noCameraLabel->text(), MMCameraViewController::noCameraText);
    ASSERT_TRUE(tapButton("拍照"));
    pump();
    EXPECT_TRUE(sdks->log->callsStartingWith("imagePicker.").empty());
    EXPECT_TRUE(photos.empty());
    EXPECT_EQ(presenter->presentedViewController(), camera);
}

#pragma once

#include "platform/ui/UIViewController.h"

#include "platform/sdk/PickedImage.h"

#include <functional>
#include <memory>
#include <string>

class MMCameraPreviewView;
class UIButton;
class UIImage;
class UILabel;

// A full-screen camera for photographing an identity card held upright: the back camera's
// preview dimmed outside a card-shaped window, a bottom bar with a shutter, and a back button.
// The shutter takes one photo of the whole frame, hands it to imageCallBack and closes the screen.
// The caller makes it, sets imageCallBack and presents it modally.
//
// The camera runs while the screen is up and stops when it goes away. On a machine without a
// camera the screen says so, and the shutter lets the user choose a photo from the library
// instead, which is handed over the same way.
class MMCameraViewController : public UIViewController {
public:
    static std::shared_ptr<MMCameraViewController> create();
    MMCameraViewController();
    ~MMCameraViewController() override;

    std::shared_ptr<UIView> backView;
    std::function<void(const std::shared_ptr<UIImage>& image)> imageCallBack;
    std::shared_ptr<MMCameraPreviewView> previewView;
    // Shown instead of a preview when there is no camera.
    std::shared_ptr<UILabel> noCameraLabel;

    // Whether a camera was found when the screen was made.
    bool hasCamera() const { return hasCamera_; }

    // The shutter: takes the photo (or, without a camera, asks for one from the library).
    void saveImage();
    // Closes the screen without a photo.
    void back();
    // The back key is the back button.
    bool accessibilityPerformEscape() override;

    static constexpr const char* noCameraText = "未检测到摄像头";
    static constexpr const char* pickFromLibraryText
        = "未检测到摄像头，点击拍照按钮可从相册选择照片";

    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;
    std::string className() const override { return "MMCameraViewController"; }

private:
    void setupCamera();
    void setupMask();
    void setupBottomBar();
    void setupShutterButton();
    void setupBackButton();
    void showNoCameraNotice();
    void pickFromLibrary();
    std::weak_ptr<MMCameraViewController> weakSelf();
    void onTap(UIButton& button, void (MMCameraViewController::*action)());
    ImageSourceCompletion deliveringToSelf();
    void deliver(const ImageSourceResult& result);
    void close();
    void stopCamera();

    bool hasCamera_;
    bool startedCamera_ = false;
    bool closed_ = false;
};

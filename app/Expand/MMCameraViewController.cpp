#include "app/Expand/MMCameraViewController.h"

#include "app/Expand/MMCameraPreviewView.h"
#include "app/Expand/MMColors.h"
#include "platform/sdk/CameraCapture.h"
#include "platform/sdk/ImagePicker.h"
#include "platform/ui/CAShapeLayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

std::shared_ptr<MMCameraViewController> MMCameraViewController::create()
{
    return std::make_shared<MMCameraViewController>();
}

MMCameraViewController::MMCameraViewController()
    : hasCamera_(CameraCapture::shared().isAvailable())
{
}

MMCameraViewController::~MMCameraViewController() { stopCamera(); }

void MMCameraViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    setupCamera();
    setupMask();
    setupBottomBar();
    setupShutterButton();
    setupBackButton();
}

void MMCameraViewController::setupCamera()
{
    auto root = view();
    root->setBackgroundColor(UIColor::black());
    previewView = UIView::make<MMCameraPreviewView>(root->bounds());
    root->addSubview(previewView);
    makeConstraints(previewView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    if (!hasCamera_) {
        showNoCameraNotice();
        return;
    }
    auto& camera = CameraCapture::shared();
    if (!camera.isRunning()) {
        camera.startRunning();
        startedCamera_ = true;
    }
}

void MMCameraViewController::setupMask()
{
    // The preview view lays its dimming mask out at every layout; without a camera there is
    // nothing to frame.
    if (previewView && previewView->maskLayer)
        previewView->maskLayer->setHidden(!hasCamera_);
}

void MMCameraViewController::showNoCameraNotice()
{
    const bool canPick = ImagePicker::shared().isSourceTypeAvailable(ImagePicker::SourceType::photoLibrary);
    noCameraLabel = UILabel::create();
    noCameraLabel->setText(canPick ? pickFromLibraryText : noCameraText);
    noCameraLabel->setTextColor(UIColor::white());
    noCameraLabel->setFont(UIFont::systemFont(15));
    noCameraLabel->setTextAlignment(NSTextAlignment::Center);
    noCameraLabel->setNumberOfLines(0);
    view()->addSubview(noCameraLabel);
    makeConstraints(noCameraLabel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(30);
        make.right.equalToSuperview().offset(-30);
        make.centerY.equalToSuperview().offset(-MMCameraPreviewView::bottomBarHeight / 2);
    });
}

void MMCameraViewController::setupBottomBar()
{
    backView = UIView::create();
    backView->setBackgroundColor(UIColor(0, 0, 0, 0.95));
    view()->addSubview(backView);
    makeConstraints(backView, [](ConstraintMaker& make) {
        make.bottom.equalToSuperview();
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.height.equalTo(MMCameraPreviewView::bottomBarHeight);
    });
}

void MMCameraViewController::setupShutterButton()
{
    auto shutter = UIButton::create();
    shutter->setImage(UIImage::named("anniu"), UIControlState::Normal);
    shutter->setAccessibilityLabel("拍照");
    backView->addSubview(shutter);
    makeConstraints(shutter, [](ConstraintMaker& make) {
        make.size.equalTo(CGSize { 60, 60 });
        make.center.equalToSuperview();
    });
    onTap(*shutter, &MMCameraViewController::saveImage);
}

void MMCameraViewController::setupBackButton()
{
    auto backButton = UIButton::create();
    backButton->setImage(UIImage::named("c-back"), UIControlState::Normal);
    backButton->setAccessibilityLabel("返回");
    view()->addSubview(backButton);
    makeConstraints(backButton, [](ConstraintMaker& make) {
        make.size.equalTo(CGSize { 40, 40 });
        make.right.equalToSuperview().offset(-20);
        make.top.equalToSuperview().offset(30);
    });
    onTap(*backButton, &MMCameraViewController::back);
}

void MMCameraViewController::saveImage()
{
    if (closed_)
        return;
    if (!hasCamera_) {
        pickFromLibrary();
        return;
    }
    auto& camera = CameraCapture::shared();
    if (!camera.isRunning())
        return;
    camera.captureStillImage(deliveringToSelf());
}

void MMCameraViewController::pickFromLibrary()
{
    auto& picker = ImagePicker::shared();
    if (!picker.isSourceTypeAvailable(ImagePicker::SourceType::photoLibrary))
        return;
    picker.pickImage(ImagePicker::SourceType::photoLibrary, false, deliveringToSelf());
}

std::weak_ptr<MMCameraViewController> MMCameraViewController::weakSelf()
{
    return std::static_pointer_cast<MMCameraViewController>(sharedController());
}

void MMCameraViewController::onTap(UIButton& button, void (MMCameraViewController::*action)())
{
    button.addTarget(UIControlEvents::TouchUpInside, [weak = weakSelf(), action] {
        if (auto self = weak.lock())
            (self.get()->*action)();
    });
}

ImageSourceCompletion MMCameraViewController::deliveringToSelf()
{
    // The photo may come after the screen is gone; then it goes nowhere.
    return [weak = weakSelf()](const ImageSourceResult& result) {
        if (auto self = weak.lock())
            self->deliver(result);
    };
}

void MMCameraViewController::deliver(const ImageSourceResult& result)
{
    // A photo that arrives after the screen closed (back pressed meanwhile) goes nowhere.
    if (closed_ || !result.image)
        return;
    auto image = UIImage::fromData(result.image->data);
    if (!image)
        return;
    if (imageCallBack)
        imageCallBack(image);
    close();
}

void MMCameraViewController::back() { close(); }

bool MMCameraViewController::accessibilityPerformEscape()
{
    back();
    return true;
}

void MMCameraViewController::close()
{
    if (closed_)
        return;
    closed_ = true;
    stopCamera();
    dismissViewControllerAnimated(true);
}

void MMCameraViewController::viewDidDisappear(bool animated)
{
    UIViewController::viewDidDisappear(animated);
    stopCamera();
}

void MMCameraViewController::stopCamera()
{
    if (!startedCamera_)
        return;
    startedCamera_ = false;
    CameraCapture::shared().stopRunning();
}

/*
 * Runs the ID-card upload step of identity certification. buildStartPage lays out the steps band
 * with step 2 reached, the name and ID rows, two side buttons and a next button, and hands them
 * weakly to the owner. A side tap records the side and offers camera or album. The chosen picture
 * is uploaded with that side's type; on success it replaces the side's placeholder, and the
 * returned file name is kept in isUpdateZ or isUpdateF. Failures offer a retry, and Next needs
 * both names before pushing MMApplyZMViewController.
 */
#include "app/Class/Me/Apply/Security/MMAppleStartSecurViewController.h"

#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Apply/Security/CertificationLayout.h"
#include "app/Class/Me/Apply/Security/MMApplyZMViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/ImageUpload.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMCameraViewController.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/ViewHelpers.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/sdk/ImagePicker.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIAlertController.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat inset = 15;

// A picture button for one side of the ID card with its caption under it. The picture the user
// uploads replaces the placeholder, shrunk to fit.
std::shared_ptr<UIButton> addSideButton(UIView& panel, const std::string& placeholder, const std::string& caption,
    bool leftColumn)
{
    // Each button is half the panel's width minus 22.5 points, so with 15-point outer insets the
    // two columns keep 15 points between them. Height is 0.625 of width; for example, a 375-wide
    // panel gives 165 by about 103.
    auto button = UIButton::create();
    button->setImage(UIImage::named(placeholder), UIControlState::Normal);
    button->imageView()->setContentMode(UIViewContentMode::ScaleAspectFit);
    panel.addSubview(button);
    makeConstraints(button, [&](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(45);
        if (leftColumn)
            make.left.equalToSuperview().offset(inset);
        else
            make.right.equalToSuperview().offset(-inset);
        make.width.equalToSuperview().multipliedBy(0.5).offset(-inset * 1.5);
        make.height.equalTo(widthOf(button)).multipliedBy(0.625);
    });
    auto label = addLabel(panel, 13, kTextMediumColor());
    label->setText(caption);
    makeConstraints(label, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(button)).offset(8);
        make.centerX.equalTo(centerXOf(button));
    });
    return button;
}

InterfaceRegistry::Objects buildStartPage(const std::shared_ptr<MMAppleStartSecurViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(kBackgroundGrayColor());
    const auto steps = addCertificationSteps(*root, 2);
    const auto identity = addIdentityRows(*root, steps.view);

    auto panel = UIView::create();
    panel->setBackgroundColor(UIColor::white());
    root->addSubview(panel);
    makeConstraints(panel, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(identity.view)).offset(10);
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(200);
    });
    auto heading = addLabel(*panel, 15, kTextDarkColor());
    heading->setText("请上传本人身份证照片");
    makeConstraints(heading, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(15);
        make.left.equalToSuperview().offset(inset);
    });
    auto front = addSideButton(*panel, "idcard_front", "身份证正面", true);
    auto back = addSideButton(*panel, "idcard_back", "身份证反面", false);

    auto next = UIButton::create();
    next->setTitle("下一步", UIControlState::Normal);
    next->setTitleColor(UIColor::white(), UIControlState::Normal);
    next->titleLabel()->setFont(UIFont::systemFont(16));
    next->setBackgroundColor(kThemeBlueColor());
    root->addSubview(next);
    makeConstraints(next, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(panel)).offset(30);
        make.left.equalToSuperview().offset(inset);
        make.right.equalToSuperview().offset(-inset);
        make.height.equalTo(45);
    });

    if (owner) {
        owner->setView(root);
        owner->label1 = steps.label1;
        owner->label2 = steps.label2;
        owner->label3 = steps.label3;
        owner->nameLabel = identity.nameLabel;
        owner->cardNoLabel = identity.cardNoLabel;
        owner->zcamButton = front;
        owner->fcamButton = back;
        owner->nextButton = next;
        std::weak_ptr<MMAppleStartSecurViewController> weakOwner = owner;
        // connect routes a member action through a weak pointer. It takes weakOwner by reference
        // only while this builder runs, and each button's target keeps its own copy.
        const auto connect = [&weakOwner](UIButton& button, void (MMAppleStartSecurViewController::*action)()) {
            button.addTarget(UIControlEvents::TouchUpInside, [weakOwner, action] {
                if (auto page = weakOwner.lock())
                    ((*page).*action)();
            });
        };
        connect(*front, &MMAppleStartSecurViewController::zbuttonClick);
        connect(*back, &MMAppleStartSecurViewController::fbuttonClick);
        connect(*next, &MMAppleStartSecurViewController::nextButtonClick);
    }
    return { root };
}

// A released label or one with empty text yields the placeholder, so the next page always gets
// some text.
std::string textOrPlaceholder(const std::weak_ptr<UILabel>& label, const std::string& placeholder)
{
    auto shown = label.lock();
    return shown && !shown->text().empty() ? shown->text() : placeholder;
}

} // namespace

MMAppleStartSecurViewController::MMAppleStartSecurViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

void MMAppleStartSecurViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMAppleStartSecurViewController>(interfaceName, buildStartPage);
}

std::weak_ptr<MMAppleStartSecurViewController> MMAppleStartSecurViewController::weakSelf()
{
    return std::static_pointer_cast<MMAppleStartSecurViewController>(sharedController());
}

std::shared_ptr<UIViewController> MMAppleStartSecurViewController::presenter()
{
    // Returns vc while it is alive, and this controller otherwise. The sheet, the camera and
    // Next's navigation all go through it.
    if (auto host = vc.lock())
        return host;
    return sharedController();
}

void MMAppleStartSecurViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("实名认证");
    // A name set before loading fills both rows. An empty name leaves both rows blank even when
    // idNo is set.
    if (name.empty())
        return;
    if (auto label = nameLabel.lock())
        label->setText(name);
    if (auto label = cardNoLabel.lock())
        label->setText(idNo);
}

void MMAppleStartSecurViewController::setupUI()
{
    // A radius of 15 turns each 30-point mark into a circle.
    for (const auto& mark : { label1, label2, label3 })
        roundCorners(mark, 15);
    roundCorners(nextButton, 3);
}

void MMAppleStartSecurViewController::zbuttonClick()
{
    // isLeft tells the album path which side it fills; the camera path carries the side in
    // uploadType instead.
    isLeft = true;
    choosePhotoSource(frontSide);
}

void MMAppleStartSecurViewController::fbuttonClick()
{
    isLeft = false;
    choosePhotoSource(backSide);
}

void MMAppleStartSecurViewController::choosePhotoSource(const std::string& uploadType)
{
    auto sheet = UIAlertController::create(std::string("请选择"), std::nullopt, UIAlertControllerStyle::ActionSheet);
    auto weak = weakSelf();
    // Both actions capture the page weakly, so choosing after the page is released does nothing.
    sheet->addAction(UIAlertAction::create("相机", UIAlertActionStyle::Destructive, [weak, uploadType](UIAlertAction&) {
        if (auto page = weak.lock())
            page->openCamera(uploadType);
    }));
    sheet->addAction(UIAlertAction::create("相册", UIAlertActionStyle::Default, [weak](UIAlertAction&) {
        if (auto page = weak.lock())
            page->openAlbum();
    }));
    sheet->addAction(UIAlertAction::create("取消", UIAlertActionStyle::Cancel));
    presenter()->presentViewController(sheet, true);
}

void MMAppleStartSecurViewController::openCamera(const std::string& uploadType)
{
    auto camera = MMCameraViewController::create();
    auto weak = weakSelf();
    camera->imageCallBack = [weak, uploadType](const std::shared_ptr<UIImage>& picture) {
        if (auto page = weak.lock())
            page->uploadIDPhoto(picture, uploadType);
    };
    presenter()->presentViewController(camera, true);
}

void MMAppleStartSecurViewController::openAlbum()
{
    auto weak = weakSelf();
    // The album path keeps no upload type. imagePickerDidFinish reads isLeft as it stands when the
    // picker returns.
    ImagePicker::shared().pickImage(ImagePicker::SourceType::photoLibrary, true, [weak](const ImageSourceResult& result) {
        if (auto page = weak.lock())
            page->imagePickerDidFinish(result);
    });
}

void MMAppleStartSecurViewController::imagePickerDidFinish(const ImageSourceResult& result)
{
    if (!result.image) {
        // A closed picker or a missing library says nothing; a file that is no picture does.
        if (result.failure == ImageSourceFailure::unreadable)
            showMessage(*view(), "请选择图片", 1.0);
        return;
    }
    // The picker's raw data is decoded into an image; data that does not decode shows an error and
    // uploads nothing.
    auto picture = UIImage::fromData(result.image->data);
    if (!picture) {
        showMessage(*view(), "获取图片失败", 1.0);
        return;
    }
    uploadIDPhoto(picture, isLeft ? frontSide : backSide);
}

void MMAppleStartSecurViewController::uploadIDPhoto(const std::shared_ptr<UIImage>& picture, const std::string& uploadType)
{
    // The side's type is sent twice: as the imgType query parameter and as an argument to
    // uploadImageRequest.
    const std::string url = appendingQuery(apiUserCenterUploadImage(), { { "imgType", uploadType } });
    showLoading(*view(), kWaitingText);
    auto weak = weakSelf();
    // The picture and the type are captured, so a success can show the picture and a failure can
    // retry with the same data.
    uploadImageRequest(
        url, picture, uploadType,
        [weak, picture, uploadType](const JSON& data, const std::string&) {
            if (auto page = weak.lock())
                page->uploadDidSucceed(picture, uploadType, data["fileName"].stringValue());
        },
        [weak, picture, uploadType](const Error&, const std::string& message) {
            auto page = weak.lock();
            if (!page)
                return;
            hideLoading(*page->view());
            page->offerRetry(picture, uploadType, message);
        },
        UploadBuffering::memoryOnly);
}

void MMAppleStartSecurViewController::uploadDidSucceed(const std::shared_ptr<UIImage>& picture,
    const std::string& uploadType, const std::string& fileName)
{
    hideLoading(*view());
    const bool front = uploadType == frontSide;
    // Only a successful upload replaces the placeholder and records the server's "fileName". An
    // empty name still leaves that side counting as not uploaded for Next.
    if (auto button = (front ? zcamButton : fcamButton).lock())
        button->setImage(picture, UIControlState::Normal);
    (front ? isUpdateZ : isUpdateF) = fileName;
}

void MMAppleStartSecurViewController::offerRetry(const std::shared_ptr<UIImage>& picture, const std::string& uploadType,
    const std::string& message)
{
    // The window waits in a nested run. Asked from the reply itself, every other reply arriving
    // meanwhile would run inside this one; on a turn of its own it waits like any other window, and
    // the page may be gone by the time the user answers.
    auto weak = weakSelf();
    DispatchQueue::main().async([weak, picture, uploadType, message] {
        // If the page was released before this turn, no window is shown.
        if (weak.expired())
            return;
        MMLoginAlertWindow::show(
            message + ",是否重新上传",
            [weak, picture, uploadType](bool retry, MMLoginAlertWindow&) {
                auto page = weak.lock();
                if (retry && page)
                    page->uploadIDPhoto(picture, uploadType);
            },
            "重新上传", "取消", true, false);
    });
}

void MMAppleStartSecurViewController::nextButtonClick()
{
    // Both file names must be non-empty. Uploading a side again simply replaces its name.
    if (isUpdateF.empty() || isUpdateZ.empty()) {
        showMessage(*view(), "请上传本人身份证照片", 1.0);
        return;
    }
    auto credit = std::make_shared<MMApplyZMViewController>();
    // The placeholders stand in when the identity rows are empty or gone.
    credit->name = textOrPlaceholder(nameLabel, "**");
    credit->idNo = textOrPlaceholder(cardNoLabel, "*********");
    credit->left = isUpdateZ;
    credit->right = isUpdateF;
    // The push uses the presenter's navigation; without one, Next does nothing after its check.
    if (auto navigation = presenter()->navigationController())
        navigation->pushViewController(credit, true);
}

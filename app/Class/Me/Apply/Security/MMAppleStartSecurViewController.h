#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/sdk/PickedImage.h"

class MMZMSecurityViewController;
class UIButton;
class UIImage;
class UILabel;
class UIViewController;

// The start page of the identity certification: the user's name and ID number and a picture
// button for each side of the ID card. A tap on a side offers the camera or the photo library; the
// picture is uploaded at once (kept in memory only, never written to disk) and the server's file
// name for it kept. With both sides uploaded, "下一步" opens the credit certification.
//
// Usually shown inside the certification screen, which sets `vc` and fills the labels; then it
// presents and pushes through `vc`. Pushed as a screen of its own (certifying again), it shows
// `name` and `idNo` and acts through itself.
class MMAppleStartSecurViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMAppleStartSecurViewController";
    static constexpr const char* frontSide = "left";
    static constexpr const char* backSide = "right";

    MMAppleStartSecurViewController();
    static void registerInterface();

    std::weak_ptr<MMZMSecurityViewController> vc;
    std::weak_ptr<UILabel> label3;
    std::weak_ptr<UILabel> label1;
    std::weak_ptr<UILabel> label2;
    std::weak_ptr<UIButton> nextButton;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UILabel> cardNoLabel;
    std::weak_ptr<UIButton> zcamButton;
    std::weak_ptr<UIButton> fcamButton;
    // The server's file names of the uploaded front and back pictures; empty until uploaded.
    std::string isUpdateZ;
    std::string isUpdateF;
    std::string name;
    std::string idNo;
    // The side the next library picture is for: true the front, false the back.
    bool isLeft = true;

    void viewDidLoad() override;
    void setupUI() override;

    void zbuttonClick();
    void fbuttonClick();
    void nextButtonClick();

    // The sheet "请选择": 相机, 相册, 取消.
    void choosePhotoSource(const std::string& uploadType);
    void openCamera(const std::string& uploadType);
    void openAlbum();
    // What the photo library handed back.
    void imagePickerDidFinish(const ImageSourceResult& result);
    void uploadIDPhoto(const std::shared_ptr<UIImage>& picture, const std::string& uploadType);

private:
    std::weak_ptr<MMAppleStartSecurViewController> weakSelf();
    // The controller that presents and pushes for the page: the hosting screen, else the page.
    std::shared_ptr<UIViewController> presenter();
    void uploadDidSucceed(const std::shared_ptr<UIImage>& picture, const std::string& uploadType, const std::string& fileName);
    // Offers the same upload again; asked on a later turn, never inside the failed reply.
    void offerRetry(const std::shared_ptr<UIImage>& picture, const std::string& uploadType, const std::string& message);
};

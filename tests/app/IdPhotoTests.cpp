#include <gtest/gtest.h>

#include "app/Class/Me/Apply/Security/MMApplyZMViewController.h"
#include "app/Class/Me/Apply/Security/MMAppleStartSecurViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewModel.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Expand/MMCameraViewController.h"
#include "platform/ui/UIAlertController.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITabBarController.h"
#include "tests/app/ApplyTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class IdPhotoTests : public ApplyTestCase {
protected:
    void SetUp() override
    {
        ApplyTestCase::SetUp();
        routeData(certifyStatePath, JSON::object({ { "state", 0 } }));
        // The service names each upload by its side and how many it has had.
        server.route(uploadPath, [this](const RecordedRequest& request) {
            const std::string side = request.queryValue("imgType").value_or("?");
            return StubReply::json(CanonicalReplies::okEnvelope(
                JSON::object({ { "fileName", side + "-" + std::to_string(++uploads) + ".jpg" } })));
        });
        sdks->camera->result = ImageSourceResult::success(RecordingImagePicker::samplePicture());
    }

    // The start page inside the certification screen.
    std::shared_ptr<MMAppleStartSecurViewController> openStartPage()
    {
        screen = std::make_shared<MMZMSecurityViewController>();
        screen->viewModel->bindInfo.accept(JSON::object({ { "id", idNumber }, { "name", accountName } }));
        push(screen);
        page = screen->start;
        return page;
    }

    std::shared_ptr<UIAlertController> sheet() const
    {
        return std::dynamic_pointer_cast<UIAlertController>(tabBarController()->presentedViewController());
    }

    // Taps the side, then the sheet's choice; with the album the picker answers, with the camera
    // the shutter is pressed.
    void pickPhoto(const std::weak_ptr<UIButton>& side, const std::string& choice)
    {
        ASSERT_TRUE(tap(side));
        pump();
        auto shown = sheet();
        ASSERT_NE(shown, nullptr);
        for (const auto& action : shown->actions()) {
            if (action->title() == choice) {
                ASSERT_TRUE(driver->tap(*shown->buttonForAction(*action)));
            }
        }
        pump();
        if (auto camera = std::dynamic_pointer_cast<MMCameraViewController>(tabBarController()->presentedViewController()))
            camera->saveImage();
        settle();
    }

    std::vector<std::string> sheetChoices() const
    {
        std::vector<std::string> choices;
        for (const auto& action : sheet()->actions())
            choices.push_back(action->title() + ":" + std::to_string(static_cast<int>(action->style())));
        return choices;
    }

    std::shared_ptr<MMZMSecurityViewController> screen;
    std::shared_ptr<MMAppleStartSecurViewController> page;
    int uploads = 0;
};

// Tests each side's way: the sheet "请选择" offers 相机 (destructive), 相册 and 取消; the album
// picture of the front goes up as the part "left" of a JPEG, the camera's of the back as
// "right"; each button then shows its picture and the page keeps the server's file names.
TEST_F(IdPhotoTests, EachSideIsPickedAndUploaded)
{
    openStartPage();
    ASSERT_TRUE(tap(page->zcamButton));
    pump();
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->title(), "请选择");
    EXPECT_EQ(sheetChoices(), (std::vector<std::string> { "相机:2", "相册:0", "取消:1" }));
    // The screen under the sheet stays on screen and is not asked to appear again.
    EXPECT_FALSE(screen->view()->isHidden());
    ASSERT_TRUE(driver->tap(*sheet()->buttonForAction(*sheet()->actions()[2])));
    pump();
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_EQ(server.requestsTo(certifyStatePath).size(), 1u);

    pickPhoto(page->zcamButton, "相册");
    EXPECT_EQ(sdks->log->callsStartingWith("imagePicker."), (std::vector<std::string> { "imagePicker.pick photoLibrary edit" }));
    pickPhoto(page->fcamButton, "相机");
    const auto requests = server.requestsTo(uploadPath);
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& [request, side] : { std::pair { requests[0], "left" }, std::pair { requests[1], "right" } }) {
        EXPECT_EQ(request.rawQuery, std::string("imgType=") + side);
        ASSERT_FALSE(request.parts.empty());
        EXPECT_EQ(request.parts[0].name, side);
        EXPECT_EQ(request.parts[0].contentType, "image/jpeg");
        EXPECT_TRUE(request.parts[0].bytes.starts_with("\xFF\xD8"));
    }
    EXPECT_EQ(page->isUpdateZ, "left-1.jpg");
    EXPECT_EQ(page->isUpdateF, "right-2.jpg");
    EXPECT_NE(page->zcamButton.lock()->imageForState(UIControlState::Normal), UIImage::named("idcard_front"));
    EXPECT_NE(page->fcamButton.lock()->imageForState(UIControlState::Normal), UIImage::named("idcard_back"));
    EXPECT_EQ(visibleLoadingText(), std::nullopt);

    // A second front replaces the first; a reply without a file name leaves the side missing.
    pickPhoto(page->zcamButton, "相册");
    EXPECT_EQ(page->isUpdateZ, "left-3.jpg");
    routeData(uploadPath, JSON::object());
    pickPhoto(page->fcamButton, "相册");
    EXPECT_EQ(page->isUpdateF, "");
}

// Tests a failed upload: the window says the message with ",是否重新上传"; "重新上传" sends the
// same picture for the same side again, "取消" leaves the side as it was.
TEST_F(IdPhotoTests, FailedUploadOffersToRetry)
{
    openStartPage();
    server.route(uploadPath, StubReply::json(CanonicalReplies::failureEnvelope(1, "图片过大")));
    answerNextConfirm(true);
    answerNextConfirm(false);
    pickPhoto(page->fcamButton, "相册");
    settle();
    EXPECT_EQ(confirmWindows, (std::vector<std::string> { "图片过大,是否重新上传|重新上传|取消", "图片过大,是否重新上传|重新上传|取消" }));
    const auto requests = server.requestsTo(uploadPath);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].rawQuery, "imgType=right");
    EXPECT_EQ(requests[1].parts.at(0).bytes, requests[0].parts.at(0).bytes);
    EXPECT_EQ(page->isUpdateF, "");
    EXPECT_EQ(visibleLoadingText(), std::nullopt);
}

// Tests pictures that cannot be used: a file that is no picture and one that does not decode say
// so and upload nothing; a closed picker says nothing.
TEST_F(IdPhotoTests, UnusablePicturesAreRefused)
{
    openStartPage();
    const std::pair<ImageSourceResult, std::optional<std::string>> cases[] {
        { ImageSourceResult::failed(ImageSourceFailure::unreadable), "请选择图片" },
        { ImageSourceResult::success(PickedImage { { 1, 2, 3 }, 1, 1 }), "获取图片失败" },
        { ImageSourceResult::failed(ImageSourceFailure::cancelled), std::nullopt },
    };
    for (const auto& [result, toast] : cases) {
        sdks->imagePicker->result = result;
        pickPhoto(page->zcamButton, "相册");
        EXPECT_EQ(visibleToastText(), toast);
        advance(1.1);
    }
    EXPECT_TRUE(server.requestsTo(uploadPath).empty());
}

// Tests "下一步": with a side missing it asks for the pictures; with both it opens the credit
// certification with the name, the ID number and the two file names.
TEST_F(IdPhotoTests, NextNeedsBothSides)
{
    openStartPage();
    pickPhoto(page->zcamButton, "相册");
    ASSERT_TRUE(tap(page->nextButton));
    EXPECT_EQ(visibleToastText(), "请上传本人身份证照片");
    advance(1.1);
    pickPhoto(page->fcamButton, "相册");
    ASSERT_TRUE(tap(page->nextButton));
    settle();
    auto credit = top<MMApplyZMViewController>();
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->name, accountName);
    EXPECT_EQ(credit->idNo, idNumber);
    EXPECT_EQ(credit->left, "left-1.jpg");
    EXPECT_EQ(credit->right, "right-2.jpg");
}

// Tests the page as a screen of its own (certifying again): it shows its own name and number,
// presents the sheet itself and pushes on its own stack; labels without text send "**" and nine
// asterisks.
TEST_F(IdPhotoTests, PageOfItsOwn)
{
    page = std::make_shared<MMAppleStartSecurViewController>();
    page->name = accountName;
    page->idNo = idNumber;
    push(page);
    EXPECT_EQ(page->nameLabel.lock()->text(), accountName);
    EXPECT_EQ(page->cardNoLabel.lock()->text(), idNumber);
    pickPhoto(page->zcamButton, "相册");
    pickPhoto(page->fcamButton, "相册");
    page->nameLabel.lock()->setText("");
    page->cardNoLabel.lock()->setText("");
    ASSERT_TRUE(tap(page->nextButton));
    settle();
    auto credit = top<MMApplyZMViewController>();
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->name, "**");
    EXPECT_EQ(credit->idNo, "*********");
}

} // namespace

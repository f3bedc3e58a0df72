#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Class/Me/Apply/Security/MMApplySecurittyResultViewController.h"
#include "app/Class/Me/Apply/Security/MMApplyZMViewController.h"
#include "app/Class/Me/Apply/Security/MMAppleStartSecurViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewModel.h"
#include "app/Class/Root/AppDelegate.h"
#include "platform/sdk/desktop/DesktopAlipayPages.h"
#include "platform/sdk/desktop/HeadlessDesktopPrompt.h"
#include "platform/ui/UIAlertController.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "tests/e2e/EndToEndTestCase.h"
#include "tests/support/RecordingImagePicker.h"

namespace {

class CertificationAgainstServiceTests : public EndToEndTestCase {
protected:
    void TearDown() override
    {
        UIApplication::shared().setSchemeHandler(DesktopAlipayPages::scheme, {});
        EndToEndTestCase::TearDown();
    }

    // The Alipay app as the desktop has it, with a user who goes through every page it opens.
    void installAlipayPages()
    {
        prompt->approves = true;
        auto pages = std::make_shared<DesktopAlipayPages>(prompt, [this](const std::string& url) {
            return appDelegate()->openURL(url);
        });
        UIApplication::shared().setSchemeHandler(DesktopAlipayPages::scheme, [pages](const std::string& link) { pages->open(link); });
    }

    // A picture of one colour, as the photo library hands it back.
    static PickedImage pictureOf(float red, float green, float blue)
    {
        const auto png = UIImage::filled(CGSize { 40, 25 }, red, green, blue)->pngData();
        return PickedImage { png.value_or(std::vector<std::uint8_t>()), 40, 25 };
    }

    // Taps the side, chooses 相册 on the sheet and waits for the upload's file name.
    bool uploadFromLibrary(MMZMSecurityViewController& screen, const std::weak_ptr<UIButton>& side, const PickedImage& picture,
        std::string MMAppleStartSecurViewController::*fileName)
    {
        sdks->imagePicker->result = ImageSourceResult::success(picture);
        driver->layout();
        auto button = side.lock();
        if (!button || !driver->tap(*button))
            return false;
        auto sheet = std::dynamic_pointer_cast<UIAlertController>(screen.presentedViewController());
        if (!sheet || sheet->actions().size() != 3)
            return false;
        sheet->choose(sheet->actions()[1]);
        return waitUntil([&] { return !((*screen.start).*fileName).empty() && !visibleLoadingText(); }, replyTimeout);
    }

    std::string resultShown(MMZMSecurityViewController& screen) const
    {
        if (!screen.result || screen.view()->subviews().back() != screen.result->view())
            return "";
        const auto& page = *screen.result;
        if (!page.checkoutingBackView.lock()->isHidden())
            return "checking";
        if (!page.checkoutedBackView.lock()->isHidden())
            return "passed";
        if (!page.checkoutErrorBackView.lock()->isHidden())
            return "refused " + page.errorDesLabel.lock()->text();
        return "";
    }

    std::shared_ptr<HeadlessDesktopPrompt> prompt = std::make_shared<HeadlessDesktopPrompt>();
};

// Tests the identity certification against the demo service: both sides picked from the library
// and uploaded, the credit certification registered and gone through on the Alipay page, whose
// return address brings the app back to query it; the screen then shows the check under way, and
// passed when the user comes back.
TEST_F(CertificationAgainstServiceTests, PhotosAlipayReturnAndReview)
{
    ASSERT_NO_FATAL_FAILURE(startServiceAsDemoUser());
    launch();
    installAlipayPages();
    auto screen = std::make_shared<MMZMSecurityViewController>();
    screen->viewModel->bindInfo.accept(JSON::object({ { "id", "11010119900101123X" }, { "name", "王小明" } }));
    visibleNavigationController()->pushViewController(screen, false);
    ASSERT_TRUE(waitUntil([&] { return screen->start && screen->start->nameLabel.lock()->text() == "王小明"; }, replyTimeout));

    ASSERT_TRUE(uploadFromLibrary(*screen, screen->start->zcamButton, pictureOf(0.8f, 0.2f, 0.2f),
        &MMAppleStartSecurViewController::isUpdateZ));
    ASSERT_TRUE(uploadFromLibrary(*screen, screen->start->fcamButton, pictureOf(0.2f, 0.2f, 0.8f),
        &MMAppleStartSecurViewController::isUpdateF));
    driver->layout();
    ASSERT_TRUE(driver->tap(*screen->start->nextButton.lock()));
    auto credit = waitForScreen<MMApplyZMViewController>();
    ASSERT_TRUE(credit);
    EXPECT_EQ(credit->cardNoLabel.lock()->text(), "11010119900101123X");

    driver->layout();
    ASSERT_TRUE(driver->tap(*credit->nextButton.lock()));
    ASSERT_TRUE(waitUntil([&] { return topScreen() == screen && resultShown(*screen) == "checking"; }, replyTimeout))
        << "top: " << (topScreen() ? topScreen()->className() : "none") << ", questions: " << prompt->questions().size();
    EXPECT_FALSE(credit->transactionId.empty());

    visibleNavigationController()->popViewControllerAnimated(false);
    visibleNavigationController()->pushViewController(screen, false);
    ASSERT_TRUE(waitUntil([&] { return resultShown(*screen) == "passed"; }, replyTimeout)) << resultShown(*screen);
}

} // namespace

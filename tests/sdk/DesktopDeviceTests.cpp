#include "tests/sdk/DesktopStandInTest.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/sdk/CameraCapture.h"
#include "platform/sdk/ContactsPicker.h"
#include "platform/sdk/CustomerServiceChatSDK.h"
#include "platform/sdk/FingerprintAuthenticator.h"
#include "platform/sdk/ImagePicker.h"
#include "platform/sdk/desktop/DesktopFingerprintAuthenticator.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/support/EventWait.h"

namespace {

using DesktopDeviceTest = DesktopStandInTest;

// What a fingerprint check replied, and where.
struct FingerprintReply {
    std::atomic<bool> arrived = false;
    bool success = false;
    int errorCode = 0;
    bool onMainThread = true;
};

void evaluate(FingerprintAuthenticator& authenticator, FingerprintReply& reply)
{
    authenticator.evaluatePolicy(FingerprintPolicy::deviceOwnerAuthenticationWithBiometrics, "通过Home键验证指纹",
        [&reply](bool success, int errorCode) {
            reply.success = success;
            reply.errorCode = errorCode;
            reply.onMainThread = DispatchQueue::isMainThread();
            reply.arrived = true;
        });
    ASSERT_TRUE(waitForEvent([&] { return reply.arrived.load(); }));
}

std::string writePicture(const std::filesystem::path& folder, const char* name, const char* type, int width, int height)
{
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    gdk_pixbuf_fill(pixbuf, 0x3366ccff);
    std::string file = (folder / name).string();
    EXPECT_TRUE(gdk_pixbuf_save(pixbuf, file.c_str(), type, nullptr, nullptr));
    g_object_unref(pixbuf);
    return file;
}

} // namespace

// Tests that a desktop without a sensor cannot evaluate fingerprints and fails every check with
// "not available", replying off the main thread.
TEST_F(DesktopDeviceTest, FingerprintWithoutSensorIsNotAvailable)
{
    auto authenticator = FingerprintAuthenticator::create();
    int errorCode = 0;
    EXPECT_FALSE(
        authenticator->canEvaluatePolicy(FingerprintPolicy::deviceOwnerAuthenticationWithBiometrics, &errorCode));
    EXPECT_EQ(errorCode, FingerprintErrorNotAvailable);

    FingerprintReply reply;
    evaluate(*authenticator, reply);
    EXPECT_FALSE(reply.success);
    EXPECT_EQ(reply.errorCode, FingerprintErrorNotAvailable);
    EXPECT_FALSE(reply.onMainThread);
    EXPECT_TRUE(prompt->questions().empty());
}

// Tests that with a sensor the user's approval is a success and a refusal is the user's cancel
// (-2), each replied off the main thread, with the caller's reason shown.
TEST_F(DesktopDeviceTest, FingerprintWithSensorAsksTheUser)
{
    DesktopFingerprintAuthenticator authenticator(prompt, true);
    EXPECT_TRUE(authenticator.canEvaluatePolicy(FingerprintPolicy::deviceOwnerAuthenticationWithBiometrics, nullptr));
    for (bool approved : { true, false }) {
        SCOPED_TRACE(approved ? "approved" : "refused");
        prompt->approves = approved;
        FingerprintReply reply;
        evaluate(authenticator, reply);
        EXPECT_EQ(reply.success, approved);
        EXPECT_EQ(reply.errorCode, approved ? 0 : -2);
        EXPECT_FALSE(reply.onMainThread);
    }
    EXPECT_EQ(prompt->questions().back().message, "通过Home键验证指纹");
}

// Tests that the contacts stand-in grants access where it can ask, and hands over the typed phone
// number trimmed; an empty answer is a closed picker. Without a display access is denied.
TEST_F(DesktopDeviceTest, ContactsPickerAsksForAPhoneNumber)
{
    std::atomic<int> granted = -1;
    ContactsPicker::shared().requestAccess([&](bool answer) { granted = answer; });
    ASSERT_TRUE(waitForEvent([&] { return granted != -1; }));
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(ContactsPicker::shared().authorizationStatus(), ContactsPicker::AuthorizationStatus::authorized);

    for (auto [typed, expected] : std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> {
             { " 138 0013 8000 ", "138 0013 8000" }, { "  ", std::nullopt }, { std::nullopt, std::nullopt } }) {
        prompt->textAnswer = typed;
        bool answered = false;
        std::optional<ContactProperty> picked;
        ContactsPicker::shared().pickContactProperty([&](const std::optional<ContactProperty>& property) {
            picked = property;
            answered = true;
        });
        runUntil([&] { return answered; });
        EXPECT_EQ(picked ? std::optional(picked->value) : std::nullopt, expected);
        if (picked) {
            EXPECT_EQ(picked->kind, ContactProperty::Kind::phoneNumber);
        }
    }

    prompt->displayAvailable = false;
    granted = -1;
    ContactsPicker::shared().requestAccess([&](bool answer) { granted = answer; });
    ASSERT_TRUE(waitForEvent([&] { return granted != -1; }));
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(ContactsPicker::shared().authorizationStatus(), ContactsPicker::AuthorizationStatus::denied);
}

// Tests that the image picker decodes a chosen PNG or JPEG file into its bytes and pixel size, and
// reports a file that is not such a picture, a missing file and a cancelled choice cleanly.
TEST_F(DesktopDeviceTest, ImagePickerDecodesTheChosenFile)
{
    TemporaryFolder folder;
    const std::string png = writePicture(folder.path(), "card.png", "png", 40, 25);
    const std::string jpeg = writePicture(folder.path(), "card.jpg", "jpeg", 16, 9);
    const std::string text = (folder.path() / "notes.png").string();
    std::ofstream(text) << "not a picture";

    struct Case {
        std::optional<std::string> chosen;
        std::optional<ImageSourceFailure> failure;
        int width;
        int height;
    };
    for (const Case& testCase : std::vector<Case> {
             { png, std::nullopt, 40, 25 },
             { jpeg, std::nullopt, 16, 9 },
             { text, ImageSourceFailure::unreadable, 0, 0 },
             { (folder.path() / "missing.png").string(), ImageSourceFailure::unreadable, 0, 0 },
             { std::nullopt, ImageSourceFailure::cancelled, 0, 0 },
         }) {
        SCOPED_TRACE(testCase.chosen.value_or("cancelled"));
        prompt->imageFilePath = testCase.chosen;
        std::optional<ImageSourceResult> result;
        ImagePicker::shared().pickImage(
            ImagePicker::SourceType::photoLibrary, true, [&](const ImageSourceResult& answer) { result = answer; });
        runUntil([&] { return result.has_value(); });
        EXPECT_EQ(result->failure, testCase.failure);
        ASSERT_EQ(result->image.has_value(), !testCase.failure);
        if (result->image) {
            EXPECT_EQ(result->image->pixelWidth, testCase.width);
            EXPECT_EQ(result->image->pixelHeight, testCase.height);
            EXPECT_EQ(result->image->data.size(), std::filesystem::file_size(*testCase.chosen));
        }
    }
}

// Tests that there is no camera on the desktop: neither the picker's camera source nor the capture
// session is available, and both report it rather than failing silently.
TEST_F(DesktopDeviceTest, CameraIsReportedUnavailable)
{
    EXPECT_FALSE(ImagePicker::shared().isSourceTypeAvailable(ImagePicker::SourceType::camera));
    EXPECT_FALSE(CameraCapture::shared().isAvailable());
    CameraCapture::shared().startRunning();
    EXPECT_FALSE(CameraCapture::shared().isRunning());

    std::vector<ImageSourceResult> results;
    ImagePicker::shared().pickImage(
        ImagePicker::SourceType::camera, false, [&](const ImageSourceResult& result) { results.push_back(result); });
    CameraCapture::shared().captureStillImage([&](const ImageSourceResult& result) { results.push_back(result); });
    runUntil([&] { return results.size() == 2; });
    for (const ImageSourceResult& result : results) {
        EXPECT_FALSE(result.image);
        EXPECT_EQ(result.failure, ImageSourceFailure::unavailable);
    }
    EXPECT_TRUE(prompt->questions().empty());
}

// Tests that the chat stand-in opens a chat only for a settings id of the site it was initialised
// with, handing the app the options and the logged-in user to show it with.
TEST_F(DesktopDeviceTest, ChatOpensForSettingsIdsOfItsSite)
{
    std::vector<CustomerServiceChat> shown;
    auto show = [&](const CustomerServiceChat& chat) { shown.push_back(chat); };
    CustomerServiceChatOptions options;
    options.title = "在线客服";
    options.singleChatFlag = "-1";

    auto& chat = CustomerServiceChatSDK::shared();
    EXPECT_FALSE(chat.openChat("kf_1234_1234567890123", options, show));
    chat.initialize("kf_1234", "00000000-0000-0000-0000-000000000000");
    chat.login("42", "42", "0");
    EXPECT_FALSE(chat.openChat("kf_9999_1234567890123", options, show));
    EXPECT_FALSE(chat.openChat("kf_12345_123456789012", options, show));
    EXPECT_TRUE(chat.openChat("kf_1234_1234567890123", options, show));
    chat.logout();
    EXPECT_TRUE(chat.openChat("kf_1234_1234567890123", options, nullptr));

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].settingsId, "kf_1234_1234567890123");
    EXPECT_EQ(shown[0].userId, "42");
    EXPECT_EQ(shown[0].options.title, "在线客服");
    EXPECT_EQ(shown[0].options.singleChatFlag, "-1");
}

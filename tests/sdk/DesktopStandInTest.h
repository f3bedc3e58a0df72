#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/JSON.h"
#include "platform/sdk/WeChatSDK.h"
#include "platform/sdk/desktop/HeadlessDesktopPrompt.h"

// Collects the WeChat answers handed to the delegate it stands for (the app's session).
class WeChatAnswers final : public WeChatResponseDelegate {
public:
    void onResp(const std::shared_ptr<const BaseResp>& response) override { answers.push_back(response); }
    std::vector<std::shared_ptr<const BaseResp>> answers;
};

// The desktop stand-ins installed with a scripted headless prompt and an app whose URL entry passes
// every URL on as the app delegate does: to QQ, to Alipay (results into `alipayURLResults`), to
// WeChat with `session` as delegate, then to the aggregated payment service.
class DesktopStandInTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the loop until `done`, or fails the test after a few seconds.
    static void runUntil(const std::function<bool()>& done);

    std::shared_ptr<HeadlessDesktopPrompt> prompt = std::make_shared<HeadlessDesktopPrompt>();
    // False plays an app without a URL entry.
    bool appTakesURLs = true;
    std::vector<std::string> urlsOfferedToApp;
    std::vector<JSON> alipayURLResults;
    std::shared_ptr<WeChatAnswers> session = std::make_shared<WeChatAnswers>();

private:
    bool openURLInApp(const std::string& url);
};

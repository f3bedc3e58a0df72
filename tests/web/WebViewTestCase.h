#pragma once

#include <gtest/gtest.h>

#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Error.h"
#include "platform/foundation/HTTPCookieStorage.h"
#include "platform/web/HeadlessWebEngine.h"
#include "platform/web/JSContext.h"
#include "platform/web/UIWebView.h"
#include "platform/web/UIWebViewDelegate.h"
#include "platform/web/URLRequest.h"
#include "tests/support/StubApiServer.h"
#include "tests/support/EventWait.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Writes every delegate call down as a line: "should Other <url>" ("should frame Other <url>" for a
// frame inside the page), "start", "finish", "fail <code>"; and the addresses of the navigations
// the user's own input started.
class RecordingWebViewDelegate : public UIWebViewDelegate {
public:
    bool shouldStartLoadWithRequest(UIWebView& webView, const URLRequest& request, UIWebViewNavigationType type) override
    {
        events.push_back(std::string("should ") + (request.targetsMainFrame() ? "" : "frame ") + typeName(type) + " " + request.urlString());
        if (request.isUserGesture())
            userGestures.push_back(request.urlString());
        return answer ? answer(webView, request) : true;
    }
    void webViewDidStartLoad(UIWebView&) override { events.push_back("start"); }
    void webViewDidFinishLoad(UIWebView& webView) override
    {
        events.push_back("finish");
        if (onFinish)
            onFinish(webView);
    }
    void didFailLoadWithError(UIWebView&, const Error& error) override { events.push_back("fail " + std::to_string(error.code())); }

    bool ended() const
    {
        return !events.empty() && (events.back() == "finish" || events.back().starts_with("fail"));
    }

    static std::string typeName(UIWebViewNavigationType type)
    {
        switch (type) {
        case UIWebViewNavigationType::LinkClicked: return "LinkClicked";
        case UIWebViewNavigationType::FormSubmitted: return "FormSubmitted";
        case UIWebViewNavigationType::BackForward: return "BackForward";
        case UIWebViewNavigationType::Reload: return "Reload";
        case UIWebViewNavigationType::FormResubmitted: return "FormResubmitted";
        case UIWebViewNavigationType::Other: return "Other";
        }
        return "?";
    }

    std::vector<std::string> events;
    std::vector<std::string> userGestures;
    std::function<bool(UIWebView&, const URLRequest&)> answer;
    std::function<void(UIWebView&)> onFinish;
};

// A web view with the headless engine, a recording delegate, a stub server for pages and a fresh
// cookie jar.
class WebViewTestCase : public ::testing::Test {
protected:
    void SetUp() override
    {
        HTTPCookieStorage::setShared(nullptr);
        webView->setDelegate(delegate);
    }
    void TearDown() override
    {
        webView.reset();
        RunLoop::resetForTesting();
        HTTPCookieStorage::setShared(nullptr);
    }

    HeadlessWebEngine& engine() { return *HeadlessWebEngine::of(*webView); }
    bool waitForEnd() { return waitForEvent([&] { return delegate->ended(); }); }
    void pump() { RunLoop::runUntilIdle(); }
    void routePage(const std::string& path, const std::string& html)
    {
        server.route(path, StubReply::raw(html, "text/html; charset=utf-8"));
    }

    StubApiServer server;
    std::shared_ptr<UIWebView> webView = UIWebView::create({0, 0, 375, 600});
    std::shared_ptr<RecordingWebViewDelegate> delegate = std::make_shared<RecordingWebViewDelegate>();
};

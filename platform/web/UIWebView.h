#pragma once

#include "platform/ui/UIView.h"
#include "platform/web/URLRequest.h"
#include "platform/web/UIWebViewDelegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class JSContext;
class UIScrollView;
class WebEngine;

// Kinds of text a web view may turn into links by itself.
enum class UIDataDetectorTypes : unsigned { None = 0, PhoneNumber = 1, Link = 2, Address = 4, CalendarEvent = 8, All = 15 };

// A view that shows web pages. Loading is asynchronous: every navigation, the first load too, is
// offered to the delegate on a later main-queue turn, then started, then finished or failed (see
// WebEngine). The pages come from the engine the process installed: the desktop host installs a
// real web engine; without one (tests, headless runs) the headless engine fetches pages over HTTP
// and lets a test play the page's side.
class UIWebView : public UIView {
public:
    using EngineFactory = std::function<std::shared_ptr<WebEngine>(UIWebView&)>;

    static std::shared_ptr<UIWebView> create(const CGRect& frame = CGRectZero);
    explicit UIWebView(const CGRect& frame = CGRectZero);
    ~UIWebView() override;

    // Held weakly, as on the platform.
    std::shared_ptr<UIWebViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIWebViewDelegate>& delegate) { delegate_ = delegate; }

    void loadRequest(const URLRequest& request);
    // Shows the HTML text; relative addresses in it resolve against baseURL (about:blank without one).
    void loadHTMLString(const std::string& html, const std::optional<URL>& baseURL);
    void reload();
    void stopLoading();
    // The request of the page shown or being loaded.
    std::optional<URLRequest> request() const;
    bool isLoading() const;

    // Runs a script in the page and waits for its result as text ("" when it has none or fails).
    std::string stringByEvaluatingJavaScript(const std::string& script);
    // The script context of the page shown: what the key path
    // "documentView.webView.mainFrame.javaScriptContext" reaches. None before a page has loaded.
    std::shared_ptr<JSContext> javaScriptContext() const;

    UIDataDetectorTypes dataDetectorTypes() const { return dataDetectorTypes_; }
    void setDataDetectorTypes(UIDataDetectorTypes types) { dataDetectorTypes_ = types; }
    // The view the page scrolls in (its settings are kept; the engine does its own scrolling).
    std::shared_ptr<UIScrollView> scrollView() const { return scrollView_; }

    // The engine behind this view, made on first use by the installed factory.
    WebEngine& engine();
    // The engine made for every web view from now on; an empty factory restores the headless one.
    static void setEngineFactory(EngineFactory factory);

    void layoutSubviews() override;

private:
    void attachScrollView();
    std::weak_ptr<UIWebViewDelegate> delegate_;
    std::shared_ptr<WebEngine> engine_;
    std::shared_ptr<UIScrollView> scrollView_;
    UIDataDetectorTypes dataDetectorTypes_ = UIDataDetectorTypes::PhoneNumber;
};

#pragma once

#include "platform/web/HeadlessPageLoader.h"
#include "platform/web/WebEngine.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The web engine of tests and headless runs. Pages are fetched over HTTP (http and https; about:
// gives an empty page), nothing is rendered and no page script runs. A test plays the page's
// side: it follows a link as the user would, calls what the app exported into the page, and
// reads the scripts the app evaluated. document.title comes from the page's <title>; other
// scripts evaluate to "" unless the test installs a responder.
class HeadlessWebEngine : public WebEngine {
public:
    // What a script gives: its value as text, or an exception the page raised.
    struct ScriptOutcome {
        std::string value;
        std::optional<std::string> exception;
    };
    // Answers a script; nullopt leaves it to the engine's defaults.
    using ScriptResponder = std::function<std::optional<ScriptOutcome>(const std::string& script)>;

    explicit HeadlessWebEngine(UIWebView& owner);
    ~HeadlessWebEngine() override;

    // The headless engine of a web view (made on first use when no other engine is installed);
    // nullptr when the view has another engine.
    static HeadlessWebEngine* of(UIWebView& webView);

    void loadRequest(const URLRequest& request) override;
    void loadHTMLString(const std::string& html, const std::optional<URL>& baseURL) override;
    void reload() override;
    void stopLoading() override;
    std::string evaluateForString(const std::string& script) override;
    void evaluateInPage(JSContext& context, const std::string& script) override;
    void exportIntoPage(JSContext& context, const std::string& name, const std::vector<std::string>& methods) override;

    // --- The page's side ---
    // The user follows a link (offered to the delegate as LinkClicked, by the user's gesture, later
    // on the main queue).
    void clickLink(const std::string& url);
    // A navigation of another kind (a form, a script changing location: Other), by the page unless
    // `byUserGesture` says the user's own input started it. Addresses are read as an engine reads
    // them (URL::fromEngineString).
    void navigate(const std::string& url, UIWebViewNavigationType type, bool byUserGesture = false);
    // A frame inside the page navigates (an iframe's own link or script). It is offered to the
    // delegate as the frame's; an allowed one loads nothing here (the engine shows no frames).
    void navigateFrame(const std::string& url, UIWebViewNavigationType type = UIWebViewNavigationType::Other);
    // The page's script calls window[objectName][method](arguments...). False (and no call) when
    // the page has no such object or method; the app's method runs later on the main queue.
    bool callExportedMethod(const std::string& objectName, const std::string& method, std::vector<JSValue> arguments);
    // The objects exported into the page shown, with their method names.
    const std::map<std::string, std::vector<std::string>>& pageObjects() const { return pageObjects_; }
    // Every script the app ran in a page, in order (document.title reads included).
    const std::vector<std::string>& evaluatedScripts() const { return evaluatedScripts_; }
    void setScriptResponder(ScriptResponder responder) { responder_ = std::move(responder); }
    // The HTML of the page shown and its title.
    const std::string& documentHTML() const { return html_; }
    const std::string& documentTitle() const { return title_; }

private:
    // Offers the navigation later on the main queue (unless stopLoading comes first), then loads.
    void scheduleNavigation(URLRequest request, UIWebViewNavigationType type, std::optional<std::string> html);
    void startNavigation(const URLRequest& request, UIWebViewNavigationType type, const std::optional<std::string>& html);
    void fetch(const URL& url, double timeout, int redirectsLeft);
    void pageArrived(const HeadlessPageLoader::Reply& reply, double timeout, int redirectsLeft);
    void showDocument(std::string html);
    std::optional<ScriptOutcome> run(const std::string& script);

    HeadlessPageLoader loader_;
    // Bumped by stopLoading: navigations scheduled before it do not start.
    unsigned stopGeneration_ = 0;
    std::optional<std::string> loadedHTMLString_;
    std::string html_;
    std::string title_;
    std::map<std::string, std::vector<std::string>> pageObjects_;
    std::vector<std::string> evaluatedScripts_;
    ScriptResponder responder_;
};

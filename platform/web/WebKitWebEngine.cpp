#include "platform/web/WebKitWebEngine.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Error.h"
#include "platform/web/JSContext.h"
#include "platform/web/UIWebView.h"
#include "platform/web/WebKitBridgeScripts.h"
#include "platform/web/WebKitCookieSync.h"
#include "platform/web/WebKitScriptRunner.h"

#include "platform/web/WebKitLibrary.h"

#include <algorithm>
#include <optional>
#include <variant>

namespace {

// One ephemeral context for the process: cookies and caches live as long as the program, like
// the shared cookie storage they mirror.
WebKitWebContext* sharedContext()
{
    static WebKitWebContext* context = webkit().webContextNewEphemeral();
    return context;
}

// A view made ahead of the page that takes it, with a content manager of its own, so the page
// does not wait for the view to be made after the tap.
struct SpareView {
    WebKitWebView* view = nullptr;
    WebKitUserContentManager* contentManager = nullptr;
};

std::optional<SpareView>& spareView()
{
    static std::optional<SpareView> spare;
    return spare;
}

// A view that keeps a web process running for the pages to come. WebKit starts a view's web process
// only at its first load, which a page would wait for after the tap (a third of a second and more);
// this view, never shown, loads an empty document once, and every page's view is made related to
// it, so pages start in that running process. A page's history is its own: none goes back to the
// empty document.
WebKitWebView*& processHolder()
{
    static WebKitWebView* holder = nullptr;
    return holder;
}

SpareView newView()
{
    SpareView made { nullptr, webkit().userContentManagerNew() };
    // A view related to the holder takes the holder's context.
    WebKitWebView* holder = processHolder();
    made.view = static_cast<WebKitWebView*>(g_object_new(webkit().webViewGetType(), holder ? "related-view" : "web-context",
        holder ? static_cast<gpointer>(holder) : static_cast<gpointer>(sharedContext()), "user-content-manager", made.contentManager,
        nullptr));
    g_object_ref_sink(made.view);
    gtk_fixed_put(GTK_FIXED(WebKitWebEngine::parkingContainer()), GTK_WIDGET(made.view), 0, 0);
    gtk_widget_show(GTK_WIDGET(made.view));
    return made;
}

// The spare view when there is one, else a new view. A page that took the spare leaves another made
// a while later, once its own page has had the machine to start.
SpareView takeView()
{
    constexpr guint nextSpareAfterMilliseconds = 1000;
    auto& spare = spareView();
    if (!spare)
        return newView();
    const SpareView taken = *spare;
    spare.reset();
    g_timeout_add_full(G_PRIORITY_LOW, nextSpareAfterMilliseconds, +[](gpointer) {
        WebKitWebEngine::prepareSpareView();
        return G_SOURCE_REMOVE;
    }, nullptr, nullptr);
    return taken;
}

std::vector<std::weak_ptr<WebKitWebEngine>>& registry()
{
    static std::vector<std::weak_ptr<WebKitWebEngine>> engines;
    return engines;
}

UIWebViewNavigationType navigationType(WebKitNavigationAction* action)
{
    if (webkit().navigationActionIsRedirect(action))
        return UIWebViewNavigationType::Other;
    switch (webkit().navigationActionGetNavigationType(action)) {
    case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED: return UIWebViewNavigationType::LinkClicked;
    case WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED: return UIWebViewNavigationType::FormSubmitted;
    case WEBKIT_NAVIGATION_TYPE_BACK_FORWARD: return UIWebViewNavigationType::BackForward;
    case WEBKIT_NAVIGATION_TYPE_RELOAD: return UIWebViewNavigationType::Reload;
    case WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED: return UIWebViewNavigationType::FormResubmitted;
    default: return UIWebViewNavigationType::Other;
    }
}

// Whether the user's own input started the navigation. A redirect is where the server sent the
// user, not where the user chose to go.
bool isUserGesture(WebKitNavigationAction* action)
{
    return !webkit().navigationActionIsRedirect(action) && webkit().navigationActionIsUserGesture(action);
}

// Turns on WebKit's navigation events, through which the top document announces its own
// navigations; false when this WebKit has none.
bool enableNavigationEvents(WebKitWebView* view)
{
    WebKitFeatureList* features = webkit().settingsGetAllFeatures();
    bool enabled = false;
    for (gsize index = 0; index < webkit().featureListGetLength(features); ++index) {
        WebKitFeature* feature = webkit().featureListGet(features, index);
        if (g_strcmp0(webkit().featureGetIdentifier(feature), "NavigationAPI") == 0) {
            webkit().settingsSetFeatureEnabled(webkit().webViewGetSettings(view), feature, TRUE);
            enabled = true;
        }
    }
    webkit().featureListUnref(features);
    return enabled;
}

// Two addresses name the same page after normalisation of scheme, host case and default port.
bool sameAddress(const std::string& first, const std::string& second)
{
    if (first == second)
        return true;
    const auto normalized = [](const std::string& text) -> std::string {
        GUri* uri = g_uri_parse(text.c_str(), static_cast<GUriFlags>(G_URI_FLAGS_ENCODED | G_URI_FLAGS_SCHEME_NORMALIZE), nullptr);
        if (!uri)
            return text;
        gchar* written = g_uri_to_string(uri);
        std::string result = written ? written : text;
        g_free(written);
        g_uri_unref(uri);
        return result;
    };
    return normalized(first) == normalized(second);
}

Error engineError(const GError* error)
{
    const GQuark networkError = webkit().networkErrorQuark();
    const GQuark policyError = webkit().policyErrorQuark();
    if (error->domain == networkError && error->code == WEBKIT_NETWORK_ERROR_CANCELLED)
        return WebEngine::cancelledError();
    if (error->domain == policyError && error->code == WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)
        return WebEngine::interruptedError();
    if ((error->domain == policyError && error->code == WEBKIT_POLICY_ERROR_CANNOT_SHOW_URI)
        || (error->domain == networkError && error->code == WEBKIT_NETWORK_ERROR_UNKNOWN_PROTOCOL))
        return WebEngine::unsupportedURLError();
    const bool timedOut = error->domain == G_IO_ERROR && error->code == G_IO_ERROR_TIMED_OUT;
    return Error("NSURLErrorDomain", timedOut ? -1001 : -1004, JSON::object({{Error::localizedDescriptionKey, error->message}}));
}

} // namespace

bool WebKitWebEngine::install()
{
    if (!gtk_init_check(nullptr, nullptr))
        return false;
    // Without the library every web view falls back to the headless engine (no page is shown).
    UIWebView::setEngineFactory([](UIWebView& owner) -> std::shared_ptr<WebEngine> {
        if (!WebKitLibrary::get())
            return nullptr;
        auto engine = std::make_shared<WebKitWebEngine>(owner);
        registry().push_back(engine);
        return engine;
    });
    return true;
}

std::vector<std::shared_ptr<WebKitWebEngine>> WebKitWebEngine::liveEngines()
{
    auto& engines = registry();
    std::erase_if(engines, [](const auto& engine) { return engine.expired(); });
    std::vector<std::shared_ptr<WebKitWebEngine>> live;
    for (const auto& engine : engines)
        live.push_back(engine.lock());
    return live;
}

GtkWidget* WebKitWebEngine::parkingContainer()
{
    static GtkWidget* container = [] {
        GtkWidget* window = gtk_offscreen_window_new();
        GtkWidget* fixed = gtk_fixed_new();
        gtk_container_add(GTK_CONTAINER(window), fixed);
        gtk_widget_show_all(window);
        return fixed;
    }();
    return container;
}

void WebKitWebEngine::prepareSpareView()
{
    if (spareView() || !WebKitLibrary::get())
        return;
    if (!processHolder()) {
        processHolder() = static_cast<WebKitWebView*>(g_object_new(webkit().webViewGetType(), "web-context", sharedContext(), nullptr));
        g_object_ref_sink(processHolder());
        webkit().webViewLoadURI(processHolder(), "about:blank");
    }
    // Any question to the context's network process starts it, so the first page does not wait
    // for it either.
    webkit().cookieManagerGetAcceptPolicy(webkit().webContextGetCookieManager(sharedContext()), nullptr,
        [](GObject* manager, GAsyncResult* result, gpointer) {
            webkit().cookieManagerGetAcceptPolicyFinish(reinterpret_cast<WebKitCookieManager*>(manager), result, nullptr);
        }, nullptr);
    spareView() = newView();
}

void WebKitWebEngine::prepareSpareViewInBackground()
{
    // Mapping and relocating the library takes a tenth of a second and more; meanwhile the main
    // thread draws what the first screen receives. The views need the main thread.
    DispatchQueue::global().async([] {
        if (!WebKitLibrary::get())
            return;
        g_idle_add_full(G_PRIORITY_LOW, +[](gpointer) {
            prepareSpareView();
            return G_SOURCE_REMOVE;
        }, nullptr, nullptr);
    });
}

GtkWidget* WebKitWebEngine::spareWidget()
{
    return spareView() ? GTK_WIDGET(spareView()->view) : nullptr;
}

WebKitWebEngine::WebKitWebEngine(UIWebView& owner)
    : WebEngine(owner)
{
    const SpareView made = takeView();
    view_ = made.view;
    contentManager_ = made.contentManager;
    WebKitUserScript* script = webkit().userScriptNewForWorld(WebKitBridgeScripts::documentStartScript().c_str(),
        WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, WebKitBridgeScripts::scriptWorldName,
        nullptr, nullptr);
    webkit().userContentManagerAddScript(contentManager_, script);
    webkit().userScriptUnref(script);
    announcesNavigations_ = enableNavigationEvents(view_);
    if (!announcesNavigations_)
        g_warning("ksmm: this WebKit has no navigation events; frames' navigations count as the page's");
    connectSignals();
    webkit().userContentManagerRegisterScriptMessageHandlerInWorld(contentManager_, WebKitBridgeScripts::messageHandlerName,
        WebKitBridgeScripts::scriptWorldName);
    const CGRect frame = owner.frame();
    gtk_widget_set_size_request(GTK_WIDGET(view_), std::max(1, static_cast<int>(frame.width())), std::max(1, static_cast<int>(frame.height())));
}

WebKitWebEngine::~WebKitWebEngine()
{
    g_signal_handlers_disconnect_by_data(view_, this);
    g_signal_handlers_disconnect_by_data(contentManager_, this);
    webkit().userContentManagerUnregisterScriptMessageHandlerInWorld(contentManager_, WebKitBridgeScripts::messageHandlerName,
        WebKitBridgeScripts::scriptWorldName);
    gtk_widget_destroy(GTK_WIDGET(view_));
    g_object_unref(view_);
    g_object_unref(contentManager_);
}

GtkWidget* WebKitWebEngine::widget() const
{
    return GTK_WIDGET(view_);
}

void WebKitWebEngine::connectSignals()
{
    g_signal_connect(view_, "load-changed", G_CALLBACK(onLoadChanged), this);
    g_signal_connect(view_, "load-failed", G_CALLBACK(onLoadFailed), this);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(onDecidePolicy), this);
    const std::string signal = std::string("script-message-received::") + WebKitBridgeScripts::messageHandlerName;
    g_signal_connect(contentManager_, signal.c_str(), G_CALLBACK(onScriptMessage), this);
}

void WebKitWebEngine::loadAfterCookieCopy(std::function<void(WebKitWebView*)> load)
{
    const unsigned generation = ++loadGeneration_;
    std::weak_ptr<WebEngine> weak = weak_from_this();
    WebKitCookieSync::copyStorageInto(webkit().webContextGetCookieManager(sharedContext()), [weak, generation, load] {
        const auto self = std::static_pointer_cast<WebKitWebEngine>(weak.lock());
        if (self && self->loadGeneration_ == generation)
            load(self->view_);
    });
}

void WebKitWebEngine::loadRequest(const URLRequest& request)
{
    // A request without an address is no navigation: the delegate never hears of it.
    if (!request.url())
        return;
    const std::string uri = request.urlString();
    std::weak_ptr<WebEngine> weak = weak_from_this();
    loadAfterCookieCopy([weak, uri](WebKitWebView* view) {
        if (const auto self = std::static_pointer_cast<WebKitWebEngine>(weak.lock()))
            self->expectOwnLoad(uri);
        webkit().webViewLoadURI(view, uri.c_str());
    });
}

void WebKitWebEngine::loadHTMLString(const std::string& html, const std::optional<URL>& baseURL)
{
    const std::string base = baseURL ? baseURL->absoluteString() : "about:blank";
    std::weak_ptr<WebEngine> weak = weak_from_this();
    loadAfterCookieCopy([weak, html, base](WebKitWebView* view) {
        if (const auto self = std::static_pointer_cast<WebKitWebEngine>(weak.lock()))
            self->expectOwnLoad(base);
        webkit().webViewLoadHTML(view, html.c_str(), base.c_str());
    });
}

void WebKitWebEngine::reload()
{
    std::weak_ptr<WebEngine> weak = weak_from_this();
    loadAfterCookieCopy([weak](WebKitWebView* view) {
        const char* uri = webkit().webViewGetURI(view);
        if (const auto self = std::static_pointer_cast<WebKitWebEngine>(weak.lock()); self && uri)
            self->expectOwnLoad(uri);
        webkit().webViewReload(view);
    });
}

void WebKitWebEngine::expectOwnLoad(const std::string& uri)
{
    // Loads started in quick succession (a page shown twice before WebKit asks about the first)
    // are each the page's own; WebKit asks about them in the order they were started.
    constexpr std::size_t expectationsKept = 8;
    expectedOwnLoads_.push_back(uri);
    if (expectedOwnLoads_.size() > expectationsKept)
        expectedOwnLoads_.erase(expectedOwnLoads_.begin());
}

bool WebKitWebEngine::isMainFrameNavigation(const std::string& uri, bool isRedirect)
{
    if (!announcesNavigations_)
        return true;
    // Expectations before the one found were for loads WebKit never asked about (superseded).
    const auto expected = std::find_if(expectedOwnLoads_.begin(), expectedOwnLoads_.end(),
        [&](const std::string& own) { return sameAddress(own, uri); });
    if (expected != expectedOwnLoads_.end()) {
        expectedOwnLoads_.erase(expectedOwnLoads_.begin(), expected + 1);
        return true;
    }
    if (isRedirect && provisionalRequest_)
        return true;
    // Announcements come in order: those before the one found were for navigations WebKit never
    // asked about (within the document, or stopped), and are dropped with it.
    const auto found = std::find(announcedNavigations_.begin(), announcedNavigations_.end(), uri);
    if (found == announcedNavigations_.end())
        return false;
    announcedNavigations_.erase(announcedNavigations_.begin(), found + 1);
    return true;
}

bool WebKitWebEngine::isPageNewWindow(const std::string& uri)
{
    // As with navigations, announcements before the one found were never asked about.
    const auto found = std::find_if(announcedNewWindows_.begin(), announcedNewWindows_.end(),
        [&](const std::string& announced) { return sameAddress(announced, uri); });
    if (found == announcedNewWindows_.end())
        return false;
    announcedNewWindows_.erase(announcedNewWindows_.begin(), found + 1);
    return true;
}

void WebKitWebEngine::stopLoading()
{
    ++loadGeneration_;
    webkit().webViewStopLoading(view_);
}

std::string WebKitWebEngine::evaluateForString(const std::string& script)
{
    // Asked of the page itself: the title WebKit keeps may not have caught up when a load ends.
    return WebKitScriptRunner::evaluateAndWait(view_, script);
}

void WebKitWebEngine::evaluateInPage(JSContext& context, const std::string& script)
{
    if (javaScriptContext().get() != &context)
        return;
    WebKitScriptRunner::evaluate(view_, script, [weak = context.weak_from_this()](const std::string& exception) {
        if (const auto target = weak.lock())
            target->reportException(JSValue::string(exception));
    });
}

void WebKitWebEngine::exportIntoPage(JSContext& context, const std::string& name, const std::vector<std::string>& methods)
{
    if (javaScriptContext().get() != &context)
        return;
    WebKitScriptRunner::evaluate(view_, WebKitBridgeScripts::exportScript(context.token(), name, methods), {});
}

bool WebKitWebEngine::decideNavigation(const std::string& uri, UIWebViewNavigationType type, bool mainFrame,
    bool userGesture)
{
    // WebKit keeps addresses the strict parser refuses ("|" in a path, a second "#"): they are
    // encoded, never offered without their URL.
    URLRequest request(URL::fromEngineString(uri));
    if (!mainFrame)
        request = request.forSubframe();
    if (userGesture)
        request = request.byUserGesture();
    const bool allowed = offerNavigation(request, type);
    if (allowed && mainFrame)
        provisionalRequest_ = request;
    return allowed;
}

void WebKitWebEngine::loadChanged(int loadEvent)
{
    switch (loadEvent) {
    case WEBKIT_LOAD_STARTED: {
        pendingFailure_.reset();
        // WebKit still reports the address of the page shown when the next one starts.
        const char* uri = webkit().webViewGetURI(view_);
        loadDidStart(provisionalRequest_.value_or(URLRequest(URL::fromEngineString(uri ? uri : ""))));
        break;
    }
    case WEBKIT_LOAD_COMMITTED: {
        provisionalRequest_.reset();
        const char* uri = webkit().webViewGetURI(view_);
        documentDidCommit(URLRequest(URL::fromEngineString(uri ? uri : "")));
        beginDocument();
        break;
    }
    case WEBKIT_LOAD_FINISHED:
        provisionalRequest_.reset();
        // WebKit reports a failure first and then the end of the load.
        if (pendingFailure_) {
            const Error failure = *pendingFailure_;
            pendingFailure_.reset();
            loadDidFail(failure);
        } else {
            loadDidFinish();
        }
        break;
    default:
        break;
    }
}

void WebKitWebEngine::loadFailed(const GError* error)
{
    pendingFailure_ = engineError(error);
}

void WebKitWebEngine::scriptMessageReceived(const std::string& message)
{
    constexpr std::size_t announcementsKept = 32;
    auto parsed = WebKitBridgeScripts::parseMessage(message);
    if (!parsed)
        return;
    const auto keep = [](std::vector<std::string>& announcements, std::string url) {
        announcements.push_back(std::move(url));
        if (announcements.size() > announcementsKept)
            announcements.erase(announcements.begin());
    };
    if (auto* navigation = std::get_if<WebKitBridgeScripts::MainFrameNavigation>(&*parsed))
        return keep(announcedNavigations_, std::move(navigation->url));
    if (auto* newWindow = std::get_if<WebKitBridgeScripts::PageNewWindow>(&*parsed))
        return keep(announcedNewWindows_, std::move(newWindow->url));
    auto& call = std::get<WebKitBridgeScripts::PageCall>(*parsed);
    receivePageCall(call.token, call.objectName, call.method, std::move(call.arguments));
}

void WebKitWebEngine::onLoadChanged(WebKitWebView*, int loadEvent, void* self)
{
    auto* engine = static_cast<WebKitWebEngine*>(self);
    const auto keep = engine->shared_from_this();
    engine->loadChanged(loadEvent);
}

int WebKitWebEngine::onLoadFailed(WebKitWebView*, int, char*, GError* error, void* self)
{
    static_cast<WebKitWebEngine*>(self)->loadFailed(error);
    return FALSE;
}

int WebKitWebEngine::onDecidePolicy(WebKitWebView*, void* decisionPointer, int type, void* self)
{
    auto* engine = static_cast<WebKitWebEngine*>(self);
    auto* decision = static_cast<WebKitPolicyDecision*>(decisionPointer);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
        return FALSE;
    const auto keep = engine->shared_from_this();
    WebKitNavigationAction* action = webkit().navigationPolicyDecisionGetNavigationAction(
        static_cast<WebKitNavigationPolicyDecision*>(decisionPointer));
    WebKitURIRequest* request = webkit().navigationActionGetRequest(action);
    const std::string uri = webkit().uriRequestGetURI(request) ? webkit().uriRequestGetURI(request) : "";
    // A new window the top document asked for (its link or form aimed at another window) opens in
    // this view, as the phone platform's web view did. Any other is a frame's: offered as the
    // frame's, it opens nowhere, since a frame has no window of its own to show it in and must not
    // replace the page. (window.open asks for a window through the "create" signal instead, which
    // is not answered: it opens none.)
    const bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
    const bool mainFrame = newWindow ? engine->isPageNewWindow(uri)
                                     : engine->isMainFrameNavigation(uri, webkit().navigationActionIsRedirect(action));
    const bool allowed = engine->decideNavigation(uri, navigationType(action), mainFrame, isUserGesture(action));
    if (newWindow) {
        webkit().policyDecisionIgnore(decision);
        if (allowed && mainFrame) {
            engine->expectOwnLoad(uri);
            webkit().webViewLoadRequest(engine->view_, request);
        }
        return TRUE;
    }
    if (allowed)
        webkit().policyDecisionUse(decision);
    else
        webkit().policyDecisionIgnore(decision);
    return TRUE;
}

void WebKitWebEngine::onScriptMessage(WebKitUserContentManager*, void* result, void* self)
{
    JSCValue* value = webkit().javascriptResultGetJSValue(static_cast<WebKitJavascriptResult*>(result));
    if (!value || !webkit().valueIsString(value))
        return;
    char* text = webkit().valueToString(value);
    const std::string message(text ? text : "");
    g_free(text);
    static_cast<WebKitWebEngine*>(self)->scriptMessageReceived(message);
}

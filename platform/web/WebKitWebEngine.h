#pragma once

#include "platform/foundation/Error.h"
#include "platform/web/WebEngine.h"

#include <functional>
#include <string>
#include <optional>
#include <vector>

typedef struct _GtkWidget GtkWidget;
typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitUserContentManager WebKitUserContentManager;
typedef struct _GError GError;

// The real web engine: a WebKitGTK view per UIWebView. The desktop host puts the widget over the
// drawn app where the web view is; until then it waits, realised, in an offscreen window, so
// pages load either way. Navigation policy decisions go to the delegate; the shared cookie storage
// is mirrored into WebKit before each load the app starts; exported objects reach the page through
// a user script and come back through a script message handler of an isolated world (see
// WebKitBridgeScripts). Needs GTK initialised (install() does it) and a display.
//
// WebKit does not say which frame a navigation is for. A navigation counts as the page's own
// (main frame) when the app started it, when the top document announced it (the relay hears the
// document's navigation events before WebKit asks), or when it is a redirect of the page's load in
// progress; anything else is a frame's. A new window is the page's when the top document announced
// it (its link or form aimed at another window) and then loads in this view; any other new window
// is a frame's and opens nowhere.
class WebKitWebEngine : public WebEngine {
public:
    explicit WebKitWebEngine(UIWebView& owner);
    ~WebKitWebEngine() override;

    // Makes every web view from now on use WebKit. False (and nothing installed) without a display.
    static bool install();
    // Makes a view ahead of the next page and starts a web process for the pages and the network
    // process, so the page does not wait for them; a page that takes the view leaves a new one
    // made a second later. Nothing without the library or with a spare view already made.
    static void prepareSpareView();
    // The same, for the time after the program's first frame: the library is loaded off the main
    // thread, and the views are made once the main thread is idle.
    static void prepareSpareViewInBackground();
    // The view made ahead, if any (for tests).
    static GtkWidget* spareWidget();
    // The engines alive now, for the host to place their widgets.
    static std::vector<std::shared_ptr<WebKitWebEngine>> liveEngines();

    GtkWidget* widget() const;
    // The parked container (an offscreen window's), where widgets wait until the host adopts them.
    static GtkWidget* parkingContainer();

    void loadRequest(const URLRequest& request) override;
    void loadHTMLString(const std::string& html, const std::optional<URL>& baseURL) override;
    void reload() override;
    void stopLoading() override;
    std::string evaluateForString(const std::string& script) override;
    void evaluateInPage(JSContext& context, const std::string& script) override;
    void exportIntoPage(JSContext& context, const std::string& name, const std::vector<std::string>& methods) override;

private:
    void connectSignals();
    // Loads after the cookie copy, unless another load or a stop came in the meantime.
    void loadAfterCookieCopy(std::function<void(WebKitWebView*)> load);
    bool decideNavigation(const std::string& uri, UIWebViewNavigationType type, bool mainFrame, bool userGesture);
    // Whether WebKit's question about `uri` is about the page's own navigation (see above).
    bool isMainFrameNavigation(const std::string& uri, bool isRedirect);
    // The app starts a load of `uri` in the page: WebKit's question about it is the page's.
    void expectOwnLoad(const std::string& uri);
    // Whether WebKit's new window at `uri` is one the top document asked for.
    bool isPageNewWindow(const std::string& uri);
    void loadChanged(int loadEvent);
    void loadFailed(const GError* error);
    void scriptMessageReceived(const std::string& message);

    static void onLoadChanged(WebKitWebView* view, int loadEvent, void* self);
    static int onLoadFailed(WebKitWebView* view, int loadEvent, char* uri, GError* error, void* self);
    static int onDecidePolicy(WebKitWebView* view, void* decision, int type, void* self);
    static void onScriptMessage(WebKitUserContentManager* manager, void* result, void* self);

    WebKitWebView* view_ = nullptr;
    WebKitUserContentManager* contentManager_ = nullptr;
    unsigned loadGeneration_ = 0;
    std::optional<Error> pendingFailure_;
    // Whether the page's document announces its navigations (WebKit's navigation events are on).
    bool announcesNavigations_ = false;
    std::vector<std::string> announcedNavigations_;
    std::vector<std::string> announcedNewWindows_;
    std::vector<std::string> expectedOwnLoads_;
    // The page's navigation allowed last, until its document commits or its load ends.
    std::optional<URLRequest> provisionalRequest_;
};

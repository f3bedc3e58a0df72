#pragma once

#include <functional>

typedef struct _WebKitCookieManager WebKitCookieManager;

// Copies every cookie of the shared cookie storage into a WebKit cookie manager (replacing
// cookies of the same name, domain and path), then calls `done` on the main context. The web
// engine does this before each load it starts, so the page's server sees the app's cookies.
class WebKitCookieSync {
public:
    static void copyStorageInto(WebKitCookieManager* manager, std::function<void()> done);
};

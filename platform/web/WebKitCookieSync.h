#pragma once

#include <functional>

typedef struct _WebKitCookieManager WebKitCookieManager;

// Makes a WebKit cookie manager hold what the shared cookie storage holds, then calls `done` on
// the main context: every cookie of the storage is copied in (replacing cookies of the same name,
// domain and path), and a cookie copied earlier that the storage no longer holds (a logout, a
// replaced token) is deleted from WebKit too. Cookies the pages' servers set themselves are left
// alone. The web engine does this before each load it starts, so the page's server sees the
// app's cookies as they are now.
class WebKitCookieSync {
public:
    static void copyStorageInto(WebKitCookieManager* manager, std::function<void()> done);
};

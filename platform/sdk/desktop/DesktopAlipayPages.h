#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/desktop/DesktopPrompt.h"
#include "platform/sdk/desktop/OpenURLInApp.h"

typedef struct _SoupSession SoupSession;

// The Alipay app's page container on a desktop without Alipay: it takes the app's start-app links
// ("alipays://platformapi/startapp?...&url=<page>"), which open a web page of a service inside
// Alipay. The user is asked whether to go through that page; when they agree, the page is loaded
// as the container loads it, following its redirects between web addresses, and where it sends
// the user on to an address that is not a web address (the calling app's return address), that
// address is offered to the app, as the system would open the app for it. A refused page, a page
// that sends nowhere, or one that cannot be reached returns nothing: the user just comes back.
class DesktopAlipayPages : public std::enable_shared_from_this<DesktopAlipayPages> {
public:
    static constexpr const char* scheme = "alipays";
    // Redirects followed between web addresses before the container gives up.
    static constexpr int maximumRedirects = 5;

    DesktopAlipayPages(std::shared_ptr<DesktopPrompt> prompt, OpenURLInApp openURLInApp);
    ~DesktopAlipayPages();
    DesktopAlipayPages(const DesktopAlipayPages&) = delete;
    DesktopAlipayPages& operator=(const DesktopAlipayPages&) = delete;

    // Opens a start-app link; a link that names no web page does nothing.
    void open(const std::string& link);

    // The http or https page a start-app link names; none for any other link.
    static std::optional<std::string> pageOf(const std::string& link);

private:
    struct Visit;
    void load(const std::string& page, int redirectsLeft);
    void pageDidAnswer(const std::string& page, int status, const std::optional<std::string>& location, int redirectsLeft);

    std::shared_ptr<DesktopPrompt> prompt_;
    OpenURLInApp openURLInApp_;
    SoupSession* session_ = nullptr;
};

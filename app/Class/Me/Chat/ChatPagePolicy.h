#pragma once

#include <optional>
#include <string>

#include "app/Expand/OwnHosts.h"
#include "app/Expand/WebOrigin.h"

class URL;

// The rules of the order chat page that need no screen: the page's address, which navigations
// the page may follow, which documents get the script bridge, and the escrow address the seller's
// side calls. Hosts are compared on parsed URLs, never as text prefixes (WebOrigin).
class ChatPagePolicy {
public:
    // The app's base addresses ("scheme://host[:port]").
    struct Hosts {
        std::string api;
        std::string web;
        std::string userCenter;
        std::string chat;
        std::string help;

        static Hosts fromSettings();
    };

    // What the page does with one of its navigations.
    enum class LinkAction {
        load,          // the web view loads it
        refuse,        // not loaded, nothing else happens
        login,         // the native login screen
        openInBrowser, // the system browser
        fundRecords,   // the my-money screen
    };

    // The session values the escrow address may carry.
    struct Session {
        std::string clientId;
        std::string signature;
        std::string token;
        std::string deviceId;
    };

    // A request to a server-given escrow address: where it goes and whether the session's token
    // and signature go with it (only to the app's own hosts).
    struct EscrowCall {
        std::string url;
        bool carriesSession = false;
    };

    explicit ChatPagePolicy(Hosts hosts);

    // `chatPage` ("/chat?view=2" on the chat host) with orderNO, im, appId, deviceId and type=3,
    // each value percent-encoded.
    static std::string pageAddress(const std::string& chatPage, const std::string& orderNo, int im,
        const std::string& clientId, const std::string& deviceId);

    // The page's navigation to `url`, of the page itself (`mainFrame`) or of a frame inside it.
    // Paths compare without regard to case. A navigation without a URL is refused; a web address
    // of the help host opens in the system browser; on the app's own pages (OwnHosts::isOwnPage)
    // a path beginning "/login" opens the login screen and one beginning "/fundrecords.aspx" the
    // my-money screen; any other address of the web, user-centre and chat hosts loads (either
    // scheme); anything else is refused. A frame may only load a page of those hosts; it never
    // opens anything.
    LinkAction linkAction(const std::optional<URL>& url, bool mainFrame = true) const;

    // Whether a document at `url` may call the app through the bridge: one of the app's own pages
    // (OwnHosts::isOwnPage).
    bool acceptsBridgeFrom(const URL& url) const;

    // The request to the escrow address the server gave (none for an empty text or one that
    // makes no URL). An address with a web scheme goes as it is; a scheme-relative one ("//host")
    // gets "http:" and any other "http://" in front, and then the session's keys (appId,
    // signature, token, deviceId) when it names the API host or one of the app's own pages by
    // the same rule as the bridge, else the client id only.
    std::optional<EscrowCall> escrowCall(const std::string& address, const Session& session) const;

private:
    bool isSessionHost(const URL& url) const;

    WebOrigin api_;
    OwnHosts own_;
    WebOrigin help_;
};

// The web pages' navigation rules on any address: the in-app page's router, the order chat page's
// policy and the customer-service page. A frame inside a page never makes the app act, a rule
// that acts natively does so for an own page only, the browser gets web addresses of the help,
// static-page and own hosts only, and a foreign host is never loaded.
#include "fuzz/FuzzInput.h"
#include "app/Class/Me/Chat/ChatPagePolicy.h"
#include "app/Expand/CustomerServiceChatViewController.h"
#include "app/Expand/MMWebPageRouter.h"
#include "app/Expand/WebOrigin.h"
#include "platform/foundation/URL.h"

namespace {

constexpr const char* web = "http://web.test";
constexpr const char* userCenter = "http://uc.test";
constexpr const char* chat = "https://chat.test:8443";
constexpr const char* help = "http://help.test";
constexpr const char* staticPages = "https://static.test";

void checkRouter(const std::optional<URL>& url)
{
    static const MMWebPageRouter router({ web, userCenter, chat, help, staticPages });
    using Action = MMWebPageRoute::Action;
    const auto page = router.route(url, true);
    const auto frame = router.route(url, false);
    FUZZ_REQUIRE(frame.action == Action::load || frame.action == Action::refuse);
    if (page.allowsLoad() || frame.allowsLoad())
        FUZZ_REQUIRE(url && router.isOwnHost(*url));
    if (page.action == Action::openExternally)
        FUZZ_REQUIRE(url && MMWebPageRouter::isWebScheme(*url));
    if (page.action == Action::openExternally)
        FUZZ_REQUIRE(router.isOwnHost(*url) || WebOrigin::of(help).matches(*url) || WebOrigin::of(staticPages).matches(*url));
    else if (page.action != Action::load && page.action != Action::refuse)
        FUZZ_REQUIRE(url && router.isOwnPage(*url));
}

void checkChatPolicy(const std::optional<URL>& url)
{
    static const ChatPagePolicy policy({ "https://api.test", web, userCenter, chat, help });
    static const OwnHosts own(web, userCenter, chat);
    using LinkAction = ChatPagePolicy::LinkAction;
    const auto page = policy.linkAction(url, true);
    const auto frame = policy.linkAction(url, false);
    FUZZ_REQUIRE(frame == LinkAction::load || frame == LinkAction::refuse);
    if (page == LinkAction::load || frame == LinkAction::load)
        FUZZ_REQUIRE(url && own.isOwnHost(*url));
    if (page == LinkAction::openInBrowser)
        FUZZ_REQUIRE(url && (own.isOwnPage(*url) || WebOrigin::of(help).matches(*url)));
    else if (page != LinkAction::load && page != LinkAction::refuse)
        FUZZ_REQUIRE(url && own.isOwnPage(*url));
    if (url && policy.acceptsBridgeFrom(*url))
        FUZZ_REQUIRE(own.isOwnPage(*url));
}

void checkCustomerServicePage(const std::optional<URL>& url)
{
    using Navigation = CustomerServiceChatViewController::Navigation;
    using Type = UIWebViewNavigationType;
    for (const auto type : { Type::LinkClicked, Type::FormSubmitted, Type::BackForward, Type::Reload,
             Type::FormResubmitted, Type::Other }) {
        const bool usersChoice = type == Type::LinkClicked || type == Type::FormSubmitted;
        const auto page = CustomerServiceChatViewController::navigationFor(url, true, type, chat);
        const auto frame = CustomerServiceChatViewController::navigationFor(url, false, type, chat);
        if (page == Navigation::load)
            FUZZ_REQUIRE(url && WebOrigin::of(chat).matches(*url));
        if (page == Navigation::openInBrowser)
            FUZZ_REQUIRE(usersChoice && url && WebOrigin::isWebScheme(*url) && !WebOrigin::of(chat).matches(*url));
        FUZZ_REQUIRE(frame != Navigation::openInBrowser);
        if (frame == Navigation::load)
            FUZZ_REQUIRE(url && WebOrigin::isWebScheme(*url));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto url = URL::fromEngineString(fuzzText(data, size));
    checkRouter(url);
    checkChatPolicy(url);
    checkCustomerServicePage(url);
    return 0;
}

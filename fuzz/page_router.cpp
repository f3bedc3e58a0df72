// The web pages' navigation rules on any address: the in-app page's router, the order chat page's
// policy and the customer-service page. A frame inside a page never makes the app act, a rule
// that acts natively does so for an own page only, the browser gets web addresses only (of the help
// host, or a "/protocol" page), and a foreign host is never loaded.
#include "fuzz/FuzzInput.h"
#include "app/Class/Me/Chat/ChatPagePolicy.h"
#include "app/Expand/CustomerServiceChatViewController.h"
#include "app/Expand/MMWebPageRouter.h"
#include "app/Expand/WebOrigin.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"
#include "platform/web/URLRequest.h"

namespace {

constexpr const char* web = "http://web.test";
constexpr const char* userCenter = "http://uc.test";
constexpr const char* chat = "https://chat.test:8443";
constexpr const char* help = "http://help.test";

void checkRouter(const std::optional<URL>& url)
{
    static const MMWebPageRouter router({ web, userCenter, chat, help });
    using Action = MMWebPageRoute::Action;
    const auto page = router.route(url, true);
    const auto frame = router.route(url, false);
    FUZZ_REQUIRE(frame.action == Action::load || frame.action == Action::refuse);
    if (page.allowsLoad() || frame.allowsLoad())
        FUZZ_REQUIRE(url && router.isOwnHost(*url));
    if (page.action == Action::openExternally)
        FUZZ_REQUIRE(url && MMWebPageRouter::isWebScheme(*url));
    if (page.action == Action::openExternally)
        FUZZ_REQUIRE(WebOrigin::of(help).matches(*url) || Text::lowercased(url->path()).starts_with("/protocol"));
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
        for (const bool userGesture : { false, true }) {
            const bool usersChoice = userGesture && (type == Type::LinkClicked || type == Type::FormSubmitted);
            const URLRequest request = userGesture ? URLRequest(url).byUserGesture() : URLRequest(url);
            const auto page = CustomerServiceChatViewController::navigationFor(request, type, chat);
            const auto frame = CustomerServiceChatViewController::navigationFor(request.forSubframe(), type, chat);
            if (page == Navigation::load)
                FUZZ_REQUIRE(url && WebOrigin::of(chat).matches(*url));
            if (page == Navigation::openInBrowser)
                FUZZ_REQUIRE(usersChoice && url && WebOrigin::isWebScheme(*url) && !WebOrigin::of(chat).matches(*url));
            FUZZ_REQUIRE(frame != Navigation::openInBrowser);
            if (frame == Navigation::load)
                FUZZ_REQUIRE(url && WebOrigin::isWebScheme(*url));
        }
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

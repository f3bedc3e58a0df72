#include "app/Expand/InertHTML.h"

#include "platform/foundation/Text.h"
#include "platform/web/URLRequest.h"

namespace {

constexpr std::string_view policy =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'; "
    "img-src data:; form-action 'none'; base-uri 'none'\">";

constexpr std::string_view documentAddress = "about:blank";

} // namespace

std::string inertHTMLDocument(std::string_view html)
{
    return std::string(policy) + std::string(html);
}

bool allowsInertHTMLNavigation(const URLRequest& request, UIWebViewNavigationType navigationType)
{
    const bool ownLoad = navigationType == UIWebViewNavigationType::Other || navigationType == UIWebViewNavigationType::Reload;
    return ownLoad && request.targetsMainFrame() && request.url()
        && Text::lowercased(request.url()->absoluteString()) == documentAddress;
}

// The parts of the in-app web page that serve its script bridge: the verification of the user
// before a listing changes, and the answers the app gives the page.

#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/Request.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/JavaScriptString.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/web/JSContext.h"
#include "platform/web/UIWebView.h"

namespace {

// Both code types of the verification window: a code to change a listing.
constexpr int listingCodeType = 8;

} // namespace

void MMSellH5ViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMSellH5ViewController>(interfaceName,
        [](const std::shared_ptr<MMSellH5ViewController>& owner) -> InterfaceRegistry::Objects {
            auto root = UIView::create(UIScreen::main().bounds());
            auto page = UIWebView::create(root->bounds());
            root->addSubview(page);
            makeConstraints(page, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
            if (owner) {
                owner->webView = page;
                page->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(owner));
                owner->setView(root);
            }
            return { root };
        });
}

void MMSellH5ViewController::showVerifyWindow()
{
    std::weak_ptr<MMSellH5ViewController> weakSelf = sharedPage();
    MMValidWindow::show(listingCodeType, listingCodeType, bindInfo["mobile"].stringValue(),
        bindInfo["weChatNick"].stringValue(),
        [weakSelf](const std::shared_ptr<MMValidWindow>& window, int channel, const std::string& code) {
            if (auto self = weakSelf.lock())
                self->checkVerifyCode(window, channel, code);
        },
        bindInfo["isBindWeChat"].boolValue(), bindInfo["isBindMobile"].boolValue(), bindInfo["isBindMobile"].boolValue(),
        true, orderNo);
}

void MMSellH5ViewController::checkVerifyCode(
    const std::shared_ptr<MMValidWindow>& window, int channel, const std::string& code)
{
    const FormParameters query { { "code", code }, { "commodityNo", orderNo }, { "checkType", std::to_string(channel) } };
    RequestParameters form;
    for (const auto& [name, value] : query)
        form.emplace_back(name, JSON(value));
    std::weak_ptr<MMSellH5ViewController> weakSelf = sharedPage();
    // The reply decides what becomes of the window, so it stays alive until then.
    const auto shownWindow = window;
    const auto& app = KSMMApp::shared();
    postRequest(
        appendingQuery(apiCommodityCheckCodeForModifyCommodity(), query), form,
        [weakSelf, shownWindow, code](const JSON&, const std::string&) {
            shownWindow->close();
            DispatchQueue::main().async([weakSelf, code] {
                if (auto self = weakSelf.lock())
                    self->sendVerCodeWithCode(code);
            });
        },
        [shownWindow](const Error&, const std::string& message) {
            shownWindow->endVerifying();
            shownWindow->setValidStatus(message, UIColor::red());
        },
        app.token.value(), app.requestSignature());
}

void MMSellH5ViewController::sendVerCodeWithCode(const std::string& code)
{
    evaluateInPage(javaScriptCall("callBackResult", { code }));
}

void MMSellH5ViewController::callAppParam(const std::string& count, const std::string& perPieceAmount, const std::string& price)
{
    evaluateInPage(javaScriptCall("call_app_param", { count, perPieceAmount, price }));
}

void MMSellH5ViewController::evaluateInPage(const std::string& script)
{
    if (jsContext)
        jsContext->evaluateScript(script);
}

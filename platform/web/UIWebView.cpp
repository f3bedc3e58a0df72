#include "platform/web/UIWebView.h"

#include "platform/ui/UIScrollView.h"
#include "platform/web/HeadlessWebEngine.h"
#include "platform/web/WebEngine.h"

namespace {

UIWebView::EngineFactory& engineFactory()
{
    static UIWebView::EngineFactory factory;
    return factory;
}

} // namespace

std::shared_ptr<UIWebView> UIWebView::create(const CGRect& frame)
{
    auto webView = std::make_shared<UIWebView>(frame);
    webView->attachScrollView();
    return webView;
}

UIWebView::UIWebView(const CGRect& frame)
    : UIView(frame)
    , scrollView_(UIScrollView::create(CGRect{{0, 0}, frame.size}))
{
    setBackgroundColor(UIColor::white());
}

void UIWebView::attachScrollView()
{
    // Subviews can only point back to a view that is already held by a shared pointer, so the
    // scroll view joins after construction (in create, or at the first layout otherwise).
    if (scrollView_->superview().get() != this)
        insertSubview(scrollView_, 0);
}

UIWebView::~UIWebView() = default;

WebEngine& UIWebView::engine()
{
    if (!engine_) {
        const auto& factory = engineFactory();
        engine_ = factory ? factory(*this) : nullptr;
        if (!engine_)
            engine_ = std::make_shared<HeadlessWebEngine>(*this);
    }
    return *engine_;
}

void UIWebView::setEngineFactory(EngineFactory factory)
{
    engineFactory() = std::move(factory);
}

void UIWebView::loadRequest(const URLRequest& request)
{
    engine().loadRequest(request);
}

void UIWebView::loadHTMLString(const std::string& html, const std::optional<URL>& baseURL)
{
    engine().loadHTMLString(html, baseURL);
}

void UIWebView::reload()
{
    engine().reload();
}

void UIWebView::stopLoading()
{
    engine().stopLoading();
}

std::optional<URLRequest> UIWebView::request() const
{
    return engine_ ? engine_->request() : std::nullopt;
}

bool UIWebView::isLoading() const
{
    return engine_ && engine_->isLoading();
}

std::string UIWebView::stringByEvaluatingJavaScript(const std::string& script)
{
    return engine().evaluateForString(script);
}

std::shared_ptr<JSContext> UIWebView::javaScriptContext() const
{
    return engine_ ? engine_->javaScriptContext() : nullptr;
}

void UIWebView::layoutSubviews()
{
    attachScrollView();
    scrollView_->setFrame(CGRect{CGPointZero, bounds().size});
}

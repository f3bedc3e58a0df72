#include "app/Expand/PageJavaScriptModel.h"

#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Alert/ReleaseEdit/MMReleaseEditView.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/Request.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/web/JSContext.h"

namespace {

// Type word, unit, count, per-piece amount and price come first; the focus comes last.
constexpr std::size_t editPanelArgumentCount = 5;

} // namespace

std::shared_ptr<PageJavaScriptModel> PageJavaScriptModel::create(
    const std::shared_ptr<MMSellH5ViewController>& controller, const std::shared_ptr<JSContext>& context)
{
    auto model = std::make_shared<PageJavaScriptModel>();
    model->controller = controller;
    model->jsContext = context;
    return model;
}

PageJavaScriptModel::PageJavaScriptModel()
{
    // The exported closures live inside this object, so they may use it directly.
    exportMethod(methodNames[0], [this] { showEditKeyBoard(); });
    exportMethod(methodNames[1], [this] { showVailAlert(); });
    exportMethod(methodNames[2], [this] { showMessage(); });
}

void PageJavaScriptModel::showEditKeyBoard()
{
    if (edit)
        return;
    const auto arguments = JSContext::currentArguments();
    if (arguments.size() < editPanelArgumentCount)
        return;
    std::vector<std::string> texts;
    for (std::size_t index = 0; index < editPanelArgumentCount; ++index)
        texts.push_back(arguments[index].toString());
    texts.push_back(arguments.back().toString());
    DispatchQueue::main().async([weakSelf = weak_from_this(), texts] {
        if (auto self = weakSelf.lock())
            self->openEditPanel(texts);
    });
}

void PageJavaScriptModel::openEditPanel(const std::vector<std::string>& texts)
{
    // A second call may have been queued before the first panel opened.
    if (edit)
        return;
    edit = MMReleaseEditView::show(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
    const std::weak_ptr<PageJavaScriptModel> weakSelf = weak_from_this();
    edit->callBack = [weakSelf](const std::string&, const std::string& count, const std::string& perPieceAmount,
                         const std::string& price) {
        auto self = weakSelf.lock();
        if (!self)
            return;
        self->edit.reset();
        if (auto page = self->controller.lock())
            page->callAppParam(count, perPieceAmount, price);
    };
    edit->hcallBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->edit.reset();
    };
}

void PageJavaScriptModel::showVailAlert()
{
    if (controller.expired())
        return;
    const auto& app = KSMMApp::shared();
    getRequest(
        apiUserCenterGetMobileWeChat(), {},
        [weakPage = controller](const JSON& data, const std::string&) {
            if (auto page = weakPage.lock()) {
                page->bindInfo = data;
                page->showVerifyWindow();
            }
        },
        [](const Error&, const std::string&) {}, app.token.value(), app.requestSignature());
}

void PageJavaScriptModel::showMessage()
{
    const auto arguments = JSContext::currentArguments();
    if (arguments.empty())
        return;
    // The confirm window waits in a nested run loop; it must not do so inside the engine's call.
    DispatchQueue::main().async([text = arguments.front().toString()] {
        MMLoginAlertWindow::show(text, {}, "确定", "确定", true, true);
    });
}

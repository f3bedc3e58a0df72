/*
 * Drives the message centre. setup binds categorys to the table's data and turns row taps, swipe
 * marks and the bar button into openCategory, markCategoryRead and confirmReadAll. A mark posts
 * ToSetReadedAll and, on success, calls loadCategories. The reply to loadCategories replaces
 * categorys, which reloads the table.
 */
#include "app/Class/Me/Message/CateList/Controller/MMMessageViewModel.h"

#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Message/CateList/Controller/MMMessageViewController.h"
#include "app/Class/Me/Message/CateList/View/MMMessageTableView.h"
#include "app/Class/Me/Message/MMMessageListViewController.h"
#include "app/Class/Me/Message/MMMessageListViewModel.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/ui/UIButton.h"

std::shared_ptr<UIView> MMMessageViewModel::screenView() const
{
    auto screen = vc.lock();
    // Null when the screen is gone or its view has not loaded yet.
    return screen ? screen->viewIfLoaded() : nullptr;
}

void MMMessageViewModel::setup()
{
    auto screen = vc.lock();
    if (!screen || !screen->tableView || !screen->rightButton)
        return;
    auto self = shared_from_this();
    bag_.insert(categorys.bind(screen->tableView->data));
    bag_.insert(screen->tableView->selectIndex.subscribeWeak(
        self, [](MMMessageViewModel& model, const JSON& row) { model.openCategory(row); }));
    bag_.insert(screen->tableView->readMessage.subscribeWeak(
        self, [](MMMessageViewModel& model, int section) { model.markCategoryRead(section); }));
    bag_.insert(screen->rightButton->tap().subscribeWeak(
        self, [](MMMessageViewModel& model, const rx::Unit&) { model.confirmReadAll(); }));
}

void MMMessageViewModel::loadCategories()
{
    std::weak_ptr<MMMessageViewModel> weakSelf = weak_from_this();
    postShowingProgress(screenView(), apiNewMessageGetNewMsgTypeNumber(), {}, [weakSelf](const JSON& data) {
        if (auto model = weakSelf.lock())
            model->categorys.accept(data);
    });
}

void MMMessageViewModel::openCategory(const JSON& row)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto list = std::make_shared<MMMessageListViewController>();
    list->viewModel->msgType.accept(row["msgType"].stringValue());
    screen->show(list, nullptr);
}

void MMMessageViewModel::markCategoryRead(int section)
{
    // Each card is its own section, so the swiped section indexes the categorys array directly.
    setAllRead(categorys.value()[section]);
}

void MMMessageViewModel::confirmReadAll()
{
    std::weak_ptr<MMMessageViewModel> weakSelf = weak_from_this();
    MMLoginAlertWindow::show(
        "确认后清空所有未读",
        [weakSelf](bool done, MMLoginAlertWindow&) {
            auto model = weakSelf.lock();
            // Only the confirm button (done true) marks anything. The null row is the
            // every-category case of setAllRead.
            if (model && done)
                model->setAllRead(JSON::null());
        },
        "确认清除", "取消", true, false);
}

void MMMessageViewModel::setAllRead(const JSON& row)
{
    // The view is held weakly, so a reply after the screen closes shows nothing.
    std::weak_ptr<UIView> view = screenView();
    if (auto shown = view.lock())
        showLoading(*shown, kWaitingText);
    std::weak_ptr<MMMessageViewModel> weakSelf = weak_from_this();
    // The reload that follows a success keeps the HUD up until its own reply.
    postWithSession(apiNewMessageToSetReadedAll(), { { "msgType", row["msgType"].stringValue() } },
        [weakSelf](const JSON&, const std::string&) {
            if (auto model = weakSelf.lock())
                model->loadCategories();
        },
        [view](const Error&, const std::string& message) {
            // On failure the HUD is taken down and the server's message is shown for one second.
            if (auto shown = view.lock()) {
                hideLoading(*shown);
                showMessage(*shown, message, 1.0);
            }
        });
}

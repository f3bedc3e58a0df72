/*
 * Shows a full-screen dimmed window with a bank list at its bottom and a titled bar above the
 * list, and reports the tapped bank through callBack. show creates and fills the window, letGo
 * hides one and empties its holder, and replace does both and adds a hide callback, so a holder
 * used through these keeps one chooser at a time. On creation the window loads the bank list from
 * the server into its table. The close button, the escape gesture or a touch outside the list and
 * bar hides it and runs hideCallBack.
 */
#include "app/Class/Me/MyMoney/KSMMUserIInfoChooseBankView.h"

#include "app/Class/Alert/DimmedWindow.h"
#include "app/Class/Alert/PopUpClosing.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoChooseBankTableView.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"

std::shared_ptr<KSMMUserIInfoChooseBankView> KSMMUserIInfoChooseBankView::show(const std::string& selectedKey)
{
    auto window = UIView::make<KSMMUserIInfoChooseBankView>(UIScreen::main().bounds());
    // The current key is set and the table reloaded at once, before the list has arrived;
    // loadBanks reloads it again once the data comes.
    window->tableView->selectedTitle = selectedKey;
    window->tableView->reloadData();
    return window;
}

void KSMMUserIInfoChooseBankView::letGo(std::shared_ptr<KSMMUserIInfoChooseBankView>& holder)
{
    // The holder is emptied before the window is hidden; if the holder was already empty, nothing
    // happens.
    const auto window = std::move(holder);
    holder.reset();
    if (window)
        window->setHidden(true);
}

void KSMMUserIInfoChooseBankView::replace(std::shared_ptr<KSMMUserIInfoChooseBankView>& holder,
    const std::string& selectedKey, const std::function<void(const JSON& bank)>& choose, std::function<void()> hidden)
{
    // The new chooser is shown before the old one is let go, and then it is stored in the same
    // holder.
    auto chooser = show(selectedKey);
    chooser->callBack = choose;
    chooser->tableView->callBack = choose;
    chooser->hideCallBack = std::move(hidden);
    letGo(holder);
    holder = std::move(chooser);
}

KSMMUserIInfoChooseBankView::KSMMUserIInfoChooseBankView(const CGRect& frame)
    : UIWindow(frame)
{
}

void KSMMUserIInfoChooseBankView::didCreate()
{
    UIWindow::didCreate();
    // The window dims itself and shows at once, so no caller needs to make it visible.
    dimAsAlertWindow(*this);
    setHidden(false);

    // The table is created first because the title bar is pinned to its top; listHeight sets the
    // list's height up from the bottom edge.
    tableView = UIView::make<KSMMUserInfoChooseBankTableView>(CGRectZero, UITableViewStyle::Plain);
    addSubview(tableView);
    makeConstraints(tableView, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(listHeight);
    });
    setupTitleView();
    loadBanks();
}

void KSMMUserIInfoChooseBankView::setupTitleView()
{
    titleView = UIView::create();
    titleView->setBackgroundColor(UIColor::white());
    addSubview(titleView);
    makeConstraints(titleView, [this](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(titleHeight);
        // The bar sits directly above the list, so the two form one panel at the bottom of the
        // window.
        make.bottom.equalTo(topOf(tableView));
    });

    auto title = addLabel(*titleView, 16, kTextDarkColor());
    title->setText("选择银行");
    makeConstraints(title, [](ConstraintMaker& make) {
        make.center.equalToSuperview();
        make.height.equalTo(45);
        make.width.greaterThanOrEqualTo(5);
    });

    auto close = UIButton::create();
    close->setImage(UIImage::named("gb"), UIControlState::Normal);
    close->setImage(UIImage::named("gb"), UIControlState::Highlighted);
    titleView->addSubview(close);
    makeConstraints(close, [](ConstraintMaker& make) {
        make.size.equalTo(CGSize { 44, 44 });
        make.top.equalToSuperview();
        make.right.equalToSuperview().offset(-15);
    });
    // The close button holds the window weakly, so it does not keep the window alive.
    const std::weak_ptr<KSMMUserIInfoChooseBankView> weakSelf
        = std::static_pointer_cast<KSMMUserIInfoChooseBankView>(sharedView());
    close->addTarget(UIControlEvents::TouchUpInside, [weakSelf] {
        if (auto self = weakSelf.lock())
            self->exitClick();
    });

    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    titleView->addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(0.5);
    });
}

void KSMMUserIInfoChooseBankView::loadBanks()
{
    // The waiting HUD covers the window until either reply arrives. On success the reply becomes
    // the table's data; on failure the message shows for one second and the list is not reloaded.
    showLoading(*this, kWaitingText);
    // The replies keep the window until they have been shown.
    auto self = std::static_pointer_cast<KSMMUserIInfoChooseBankView>(sharedView());
    postWithSession(apiUserCenterGetBankList(), {},
        [self](const JSON& data, const std::string&) {
            hideLoading(*self);
            self->tableView->datas = data;
            self->tableView->reloadData();
        },
        [self](const Error&, const std::string& message) {
            hideLoading(*self);
            showMessage(*self, message, 1.0);
        });
}

void KSMMUserIInfoChooseBankView::exitClick()
{
    // Held across hideCallBack so that setHidden still runs on a live window even if the callback
    // drops the last reference to it.
    auto keepAlive = sharedView();
    if (hideCallBack)
        hideCallBack();
    setHidden(true);
}

void KSMMUserIInfoChooseBankView::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    // Only a touch outside both the list and the title bar closes the window; touches on them do
    // nothing here.
    if (touchIsOutsidePanel(touches, *this, tableView) && touchIsOutsidePanel(touches, *this, titleView))
        hideThenCall(*this, hideCallBack);
}

bool KSMMUserIInfoChooseBankView::accessibilityPerformEscape()
{
    // The escape gesture closes the window just as the close button does, and returning true
    // reports the gesture as handled.
    exitClick();
    return true;
}

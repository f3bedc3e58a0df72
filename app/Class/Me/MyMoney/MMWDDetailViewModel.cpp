/*
 * Loads one withdrawal by its trade number and fills the detail screen, and for a withdrawal whose
 * card was refused lets the user pick a bank, type a new card number and send both. bind connects
 * the card field, the tradeNo relay and three buttons, so each tradeNo value runs loadTxInfo.
 * loadTxInfo stores the reply in data, then applyTxInfo fills the views. applyTxInfo always runs
 * applyCommonParts first, which resets the step look and the panels; applyRefusedCard or
 * applyAmounts then changes parts of that. Views are held weakly and written only through lock, a
 * counter drops replies of older loads, and a flag stops a second card submission while one is in
 * flight.
 */
#include "app/Class/Me/MyMoney/MMWDDetailViewModel.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/MyMoney/KSMMUserIInfoChooseBankView.h"
#include "app/Class/Me/MyMoney/MMWDDetailViewController.h"
#include "app/Class/Me/MyMoney/MoneyList/Controller/MMMoneyListViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MoneyText.h"
#include "app/Expand/TwoWayBinding.h"
#include "platform/foundation/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

namespace {

// The grey of the result step while it is not yet done; as a function-local static it is built on
// the first call and then shared.
const UIColor& pendingStepColor()
{
    static const UIColor colour = UIColor::fromRGB255(229, 229, 229);
    return colour;
}

// Writes to a view only while it still exists, so once the screen is gone these helpers do
// nothing.
void setHidden(const std::weak_ptr<UIView>& view, bool hidden)
{
    if (auto shown = view.lock())
        shown->setHidden(hidden);
}

void setText(const std::weak_ptr<UILabel>& label, const std::string& text)
{
    if (auto shown = label.lock())
        shown->setText(text);
}

// Sends a button's taps to a member function of the model. The closure holds the model weakly, so
// a subscription kept in the model's own bag does not keep the model alive, and a tap after the
// model is gone does nothing. A button already gone when this runs gets no subscription.
template <class Action>
void onTap(rx::DisposeBag& bag, const std::weak_ptr<UIButton>& button, const std::weak_ptr<MMWDDetailViewModel>& model,
    Action action)
{
    auto shown = button.lock();
    if (!shown)
        return;
    bag.insert(shown->tap().subscribe([model, action](const rx::Unit&) {
        if (auto self = model.lock())
            ((*self).*action)();
    }));
}

} // namespace

std::string MMWDDetailViewModel::maskedName(const std::string& name)
{
    const auto count = Text::characterCount(name);
    // The empty check keeps count - 1 from going below zero; a three-character name becomes its
    // first character followed by "**".
    if (count == 0)
        return std::string();
    return Text::prefixCharacters(name, 1) + std::string(count - 1, '*');
}

std::string MMWDDetailViewModel::refusedCardText(const JSON& withdrawal)
{
    return "原提现银行卡" + withdrawal["bankName"].stringValue() + "尾号("
        + Text::suffixCharacters(withdrawal["backAcc"].stringValue(), 4) + ")";
}

std::string MMWDDetailViewModel::feeText(const JSON& withdrawal)
{
    // The fee starts as chargeMoney. When ifShowImmeCharge is 1, immeCharge is added to it; if
    // adding yields no value, chargeMoney alone is kept. For example, 2 and 1.5 with the flag at 1
    // give 3.5 before formatting.
    Decimal fee = decimalValue(withdrawal["chargeMoney"]);
    if (withdrawal["ifShowImmeCharge"].intValue() == 1)
        fee = fee.adding(decimalValue(withdrawal["immeCharge"])).value_or(fee);
    return fee.formatted(2) + "元";
}

void MMWDDetailViewModel::bind()
{
    auto screen = vc.lock();
    // Without a screen nothing is connected, and later tradeNo values load nothing.
    if (!screen)
        return;
    if (auto field = screen->cardNo.lock())
        bindTwoWay(field, cardNo);
    // The subscription holds the model weakly, so this bag, which the model owns, does not keep
    // the model alive.
    bag_.insert(tradeNo.subscribeWeak(weak_from_this(), [](MMWDDetailViewModel& model, const std::string&) {
        model.loadTxInfo();
    }));
    const std::weak_ptr<MMWDDetailViewModel> weakSelf = weak_from_this();
    // The bank button opens the chooser, esubmitButton sends the new card, and submitButton opens
    // the fund records.
    onTap(bag_, screen->bandNameButton, weakSelf, &MMWDDetailViewModel::showBankChooser);
    onTap(bag_, screen->esubmitButton, weakSelf, &MMWDDetailViewModel::editBankCardNo);
    onTap(bag_, screen->submitButton, weakSelf, &MMWDDetailViewModel::openFundRecords);
}

void MMWDDetailViewModel::loadTxInfo()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    // Each load takes a new number, and its callbacks act only if it is still the latest. If loads
    // 1 and 2 are both in flight, load 1's reply finds load_ at 2 and is dropped; load 2's reply
    // hides the loading view.
    const auto load = ++load_;
    showLoading(*screen->view(), kWaitingText);
    const std::weak_ptr<MMWDDetailViewModel> weakSelf = weak_from_this();
    // Copied once, so the query and the body carry the same number even if the relay changes while
    // the request is built.
    const std::string number = tradeNo.value();
    postWithSession(appendingQuery(apiUserCenterGetTxInfo(), { { "tradeNo", number } }), { { "tradeNo", number } },
        [weakSelf, load](const JSON& reply, const std::string&) {
            auto self = weakSelf.lock();
            auto shown = self ? self->vc.lock() : nullptr;
            if (!shown || load != self->load_)
                return;
            hideLoading(*shown->view());
            // Stored before applyTxInfo because every apply step reads data rather than the reply.
            self->data = reply;
            self->applyTxInfo();
        },
        [weakSelf, load](const Error&, const std::string& message) {
            auto self = weakSelf.lock();
            auto shown = self ? self->vc.lock() : nullptr;
            if (!shown || load != self->load_)
                return;
            hideLoading(*shown->view());
            showMessage(*shown->view(), message, 1.0);
        });
}

void MMWDDetailViewModel::applyTxInfo()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    const int status = static_cast<int>(data["status"].intValue());
    // Common parts run first, so the branch below can override their hidden flags and colours.
    applyCommonParts(status);
    if (status == statusCardRefused)
        applyRefusedCard();
    else
        applyAmounts(status);
    screen->placeAmountsPanel();
}

void MMWDDetailViewModel::applyCommonParts(int status)
{
    auto screen = vc.lock();
    // Status 0 or 1 shows the steps and submitButton, 2 or 3 the cancel panel, and 5 the edit
    // panels and esubmitButton with backView hidden. Any other status, such as 4, leaves only
    // backView shown.
    const bool showsSteps = status == 0 || status == 1;
    const bool showsCancel = status == statusCancelled || status == statusDelayed;
    const bool refused = status == statusCardRefused;
    // screen is not checked in these three apply steps: only applyTxInfo calls them, and it holds
    // the screen for the whole call.
    setHidden(screen->statusBackView, !showsSteps);
    setHidden(screen->cancelBackView, !showsCancel);
    setHidden(screen->editBackView, !refused);
    setHidden(screen->ebackView, !refused);
    setHidden(screen->backView, refused);
    setHidden(screen->submitButton, !showsSteps);
    setHidden(screen->esubmitButton, !refused);

    // The step is reset to its pending look on every reply, so a reload does not keep the blue of
    // an earlier, finished reply.
    if (auto line = screen->lineView.lock())
        line->setBackgroundColor(pendingStepColor());
    if (auto circle = screen->l3.lock()) {
        circle->setBackgroundColor(pendingStepColor());
        circle->setTextColor(kTextMediumColor());
    }
    setHidden(screen->successTimeLabel, true);
    if (auto caption = screen->successStatusLabel.lock())
        caption->setTextColor(kTextMediumColor());

    setText(screen->timeLabel, data["addTime"].stringValue());
    const std::string arrival = data["timeStr"].stringValue();
    // With no timeStr the expected-arrival line is left empty.
    setText(screen->wdTimeLabel, arrival.empty() ? std::string() : "预计" + arrival + "到账");
}

void MMWDDetailViewModel::applyRefusedCard()
{
    auto screen = vc.lock();
    setText(screen->nameLabel, maskedName(data["userName"].stringValue()));
    setText(screen->oldInfoLabel, refusedCardText(data));
    setText(screen->ewdMoneyLabel, data["money"].stringValue() + "元");
    setText(screen->emoneyLabel, data["factxMoney"].stringValue() + "元");
    setText(screen->esxLabel, feeText(data));
    setText(screen->eorderNoLabel, tradeNo.value());
    // Shows the label again after applyCommonParts hid it, for this status only.
    setHidden(screen->successTimeLabel, false);
}

void MMWDDetailViewModel::applyAmounts(int status)
{
    auto screen = vc.lock();
    setText(screen->bandNameLabel, data["bankName"].stringValue());
    setText(screen->wdMoneyLabel, data["money"].stringValue() + "元");
    setText(screen->moneyLabel, data["factxMoney"].stringValue() + "元");
    setText(screen->sjLabel, feeText(data));
    setText(screen->orderNoLabel, tradeNo.value());
    // Status 0 keeps the pending look set by applyCommonParts.
    if (status == 0)
        return;
    if (status == statusDelayed) {
        setText(screen->cancelTitleLabel, data["reason"].stringValue());
        setText(screen->cancelDescLabel, "订单将于(" + data["payTime"].stringValue() + ")自动提现");
        return;
    }
    if (status == statusCancelled) {
        setText(screen->cancelTitleLabel, data["stateInfo"].stringValue());
        setText(screen->cancelDescLabel, data["cancelReason"].stringValue());
        // applyCommonParts hid this button because status 2 shows no steps, so it is shown again
        // here to reach the fund records.
        setHidden(screen->submitButton, false);
        return;
    }
    // Every other status draws the result step as done; only status 1 shows the steps.
    if (auto line = screen->lineView.lock())
        line->setBackgroundColor(kThemeBlueColor());
    if (auto circle = screen->l3.lock()) {
        circle->setBackgroundColor(kThemeBlueColor());
        circle->setTextColor(UIColor::white());
    }
    setHidden(screen->successTimeLabel, false);
    setText(screen->successTimeLabel, data["completeTime"].stringValue());
    // A finished withdrawal no longer shows its expected arrival.
    setHidden(screen->wdTimeLabel, true);
    if (auto caption = screen->successStatusLabel.lock())
        caption->setTextColor(kThemeBlueColor());
}

void MMWDDetailViewModel::showBankChooser()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    // The field gives up focus before the chooser opens.
    if (auto field = screen->cardNo.lock())
        field->resignFirstResponder();
    // The chooser is kept in bankView and reports its choice to bankDidChoose.
    KSMMUserIInfoChooseBankView::showFor(shared_from_this(), &MMWDDetailViewModel::bankView,
        &MMWDDetailViewModel::bankDidChoose, bankId);
}

void MMWDDetailViewModel::bankDidChoose(const JSON& bank)
{
    // The bank's "key" is what editBankCardNo later sends; its "value" becomes the button's title.
    bankId = bank["key"].stringValue();
    if (auto screen = vc.lock()) {
        if (auto button = screen->bandNameButton.lock()) {
            button->setTitle(bank["value"].stringValue(), UIControlState::Normal);
            button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
        }
    }
    KSMMUserIInfoChooseBankView::letGo(bankView);
}

void MMWDDetailViewModel::editBankCardNo()
{
    auto screen = vc.lock();
    // sendingCard_ turns a repeated tap into a no-op until the request reports.
    if (!screen || sendingCard_)
        return;
    if (bankId.empty()) {
        showMessage(*screen->view(), "请选择银行", 1.0);
        return;
    }
    // The number needs at least shortestCardNumber (11) characters: 10 are rejected and 11 pass.
    if (Text::characterCount(cardNo.value()) < shortestCardNumber) {
        showMessage(*screen->view(), "请输入正确的银行卡号", 1.0);
        return;
    }
    // Set before the request and cleared in both callbacks, even when the screen is already gone.
    sendingCard_ = true;
    showLoading(*screen->view(), kWaitingText);
    const std::weak_ptr<MMWDDetailViewModel> weakSelf = weak_from_this();
    postWithSession(apiUserCenterEditBankCardNo(),
        { { "orderNo", tradeNo.value() }, { "account", cardNo.value() }, { "bankId", bankId } },
        [weakSelf](const JSON&, const std::string&) {
            auto self = weakSelf.lock();
            auto shown = self ? self->vc.lock() : nullptr;
            if (!self)
                return;
            self->sendingCard_ = false;
            if (shown)
                hideLoading(*shown->view());
            // The detail reloads itself, and then the opener's callback reloads the list it came
            // from.
            self->loadTxInfo();
            if (self->reloadCallBack)
                self->reloadCallBack();
        },
        [weakSelf](const Error&, const std::string& message) {
            auto self = weakSelf.lock();
            auto shown = self ? self->vc.lock() : nullptr;
            if (!self)
                return;
            self->sendingCard_ = false;
            if (!shown)
                return;
            hideLoading(*shown->view());
            showMessage(*shown->view(), message, 1.0);
        });
}

void MMWDDetailViewModel::openFundRecords()
{
    // Opens a new fund records screen.
    if (auto screen = vc.lock())
        screen->show(std::make_shared<MMMoneyListViewController>(), nullptr);
}

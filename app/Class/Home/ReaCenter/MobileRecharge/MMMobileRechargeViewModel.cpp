/*
 * Keeps the phone page's state in relays and drives its requests. create sends the price-list and
 * history requests before any view exists. bindViews, once the controller is linked, ties the
 * relays to the form, the grid and the submit button. A complete number with a chosen row triggers
 * a lookup, and the submit tap is checked before it goes to the order road. Replies reach the
 * views only through the weak controller link, so replies for a page that has gone away are
 * dropped.
 */
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeViewModel.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileReaContentView.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionView.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeViewController.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MobileNumberEntry.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MobileNumberField.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/TwoWayBinding.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/rx/CombineLatest.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

namespace {

std::shared_ptr<MMMobileReaContentView> formOf(const std::weak_ptr<MMMobileRechargeViewController>& vc)
{
    auto page = vc.lock();
    return page ? page->contentView : nullptr;
}

} // namespace

std::shared_ptr<MMMobileRechargeViewModel> MMMobileRechargeViewModel::create()
{
    auto model = std::make_shared<MMMobileRechargeViewModel>();
    model->loadPriceList();
    model->loadRechargeHistory();
    return model;
}

void MMMobileRechargeViewModel::loadPriceList()
{
    // The reply holds the model weakly. Errors are dropped, which leaves data null.
    std::weak_ptr<MMMobileRechargeViewModel> self = weak_from_this();
    postWithSession(
        apiCardGetPhonePriceList(), {},
        [self](const JSON& rows, const std::string&) {
            auto model = self.lock();
            if (!model)
                return;
            auto form = formOf(model->vc);
            // The first row is chosen before the list is published. When the form does not exist
            // yet, viewDidLoad makes the same choice later.
            if (form && form->collectionView)
                form->collectionView->selectPrice.accept(rows[0]);
            model->data.accept(rows);
        },
        [](const Error&, const std::string&) {});
}

void MMMobileRechargeViewModel::loadRechargeHistory()
{
    std::weak_ptr<MMMobileRechargeViewModel> self = weak_from_this();
    postWithSession(
        apiCardGetPhoneCZList(), {},
        [self](const JSON& rows, const std::string&) {
            if (auto model = self.lock())
                model->record.accept(rows);
        },
        [](const Error&, const std::string&) {});
}

void MMMobileRechargeViewModel::bindViews()
{
    auto page = vc.lock();
    auto form = formOf(vc);
    if (!page || !form || !form->collectionView)
        return;
    auto self = weak_from_this();
    // The field and mobile are bound both ways. The list, the lookup and the history flow one way
    // into the views, and the grid's chosen row flows back into selectPrice.
    bindTwoWay(form->textField, mobile);
    disposeBag_.insert(data.bind(form->collectionView->data));
    disposeBag_.insert(phoneInfo.bind(form->collectionView->phoneInfo));
    disposeBag_.insert(record.bind(form->record));
    disposeBag_.insert(form->addressBookButton->tap().subscribeWeak(self,
        [](MMMobileRechargeViewModel& model, const rx::Unit&) { model.requestContactsAccess(); }));
    disposeBag_.insert(form->collectionView->selectPrice.bind(selectPrice));
    // Any change to the number or the row checks needsLookup again. Choosing another denomination
    // for a complete number therefore sends a new lookup, which carries that row's scale.
    disposeBag_.insert(rx::combineLatest(mobile, selectPrice,
        [](const std::string& number, const JSON& row) { return needsLookup(number, row); })
            .subscribeWeak(self, [](MMMobileRechargeViewModel& model, bool lookup) {
                if (lookup)
                    model.loadPhoneInfo();
            }));
    std::weak_ptr<MMMobileRechargeViewModel> weakSelf = self;
    // The form calls this once an edit leaves a complete number, copying the field's text into
    // mobile.
    form->callback = [weakSelf] {
        if (auto model = weakSelf.lock())
            model->syncMobileFromField();
    };
    if (page->submitButton)
        disposeBag_.insert(page->submitButton->tap().subscribeWeak(self,
            [](MMMobileRechargeViewModel& model, const rx::Unit&) { model.createPhoneOrder(); }));
}

bool MMMobileRechargeViewModel::needsLookup(const std::string& number, const JSON& row)
{
    // The number is counted in its grouped form. For example, "138 0013 8000" has 13 characters
    // and starts with "1", so with a row chosen it calls for a lookup, while "13800138000" has 11
    // and does not.
    return MobileNumberEntry::length(number) == MobileNumberEntry::groupedLength && number.starts_with("1")
        && !row.isMissingOrNull();
}

void MMMobileRechargeViewModel::loadPhoneInfo()
{
    auto page = vc.lock();
    if (!page)
        return;
    showLoading(*page->view(), kWaitingText);
    const std::string number = MobileNumberEntry::withoutSpaces(mobile.value());
    // Each lookup takes a new generation. A reply whose generation is no longer the latest returns
    // before touching the HUD or the views.
    const unsigned generation = ++lookupGeneration_;
    std::weak_ptr<MMMobileRechargeViewModel> self = weak_from_this();
    // A reply shows only while it is the latest lookup and the field still holds its number: one
    // for a number the user has changed since would put another number's region on screen.
    const auto current = [self, generation, number]() -> std::shared_ptr<MMMobileRechargeViewModel> {
        auto model = self.lock();
        // An older lookup leaves the HUD to the latest one.
        if (!model || model->lookupGeneration_ != generation)
            return nullptr;
        if (auto shown = model->vc.lock())
            hideLoading(*shown->view());
        // The numbers are compared without spaces, so a number that was only regrouped still takes
        // its reply.
        return MobileNumberEntry::withoutSpaces(model->mobile.value()) == number ? model : nullptr;
    };
    postWithSession(
        apiCardGetPhoneInfo(),
        { { "phoneNo", number }, { "scale", selectPrice.value()["scale"].stringValue() } },
        [current](const JSON& info, const std::string&) {
            auto model = current();
            auto form = model ? formOf(model->vc) : nullptr;
            if (!form)
                return;
            // The region comes from the first element. The whole array becomes phoneInfo, which
            // the grid reads by row index.
            form->addressLabel->setText(info[0]["region"].stringValue());
            form->addressLabel->setTextColor(kTextMediumColor());
            model->phoneInfo.accept(info);
        },
        [current](const Error&, const std::string& message) {
            auto model = current();
            auto form = model ? formOf(model->vc) : nullptr;
            if (!form)
                return;
            // On failure, the server's message replaces the region, in red. phoneInfo keeps its
            // previous value.
            form->addressLabel->setText(message);
            form->addressLabel->setTextColor(UIColor::red());
        });
}

void MMMobileRechargeViewModel::createPhoneOrder()
{
    auto page = vc.lock();
    if (!page || orderRoad_.isSubmitting())
        return;
    if (MobileNumberEntry::length(mobile.value()) != MobileNumberEntry::groupedLength) {
        showMessage(*page->view(), "请输入正确的手机号");
        return;
    }
    if (selectPrice.value().isMissingOrNull()) {
        showMessage(*page->view(), "请选择要充值的面额");
        return;
    }
    // The order sends the number without spaces, type "1" and the row's price as money. The road
    // reads the order number from the reply's orderNo.
    orderRoad_.submit(page, apiCardCreateQQOrPhoneOrder(),
        { { "phoneNo", MobileNumberEntry::withoutSpaces(mobile.value()) }, { "type", "1" },
            { "money", selectPrice.value()["price"].stringValue() } },
        [](const JSON& reply) { return reply["orderNo"].stringValue(); }, kPhoneOrderType);
}

void MMMobileRechargeViewModel::requestContactsAccess()
{
    std::weak_ptr<MMMobileRechargeViewModel> self = weak_from_this();
    ContactsPicker::shared().requestAccess([self](bool granted) {
        // The answer may come on any thread; the picker belongs to the main one.
        DispatchQueue::main().async([self, granted] {
            if (auto model = self.lock())
                model->presentContactPicker(granted);
        });
    });
}

void MMMobileRechargeViewModel::presentContactPicker(bool granted)
{
    auto& picker = ContactsPicker::shared();
    // Both the answer and the current status must allow access; otherwise the tap ends with no
    // picker.
    if (!granted || picker.authorizationStatus() != ContactsPicker::AuthorizationStatus::authorized)
        return;
    std::weak_ptr<MMMobileRechargeViewModel> self = weak_from_this();
    picker.pickContactProperty([self](const std::optional<ContactProperty>& property) {
        if (auto model = self.lock())
            model->contactPickerDidSelectContactProperty(property);
    });
}

void MMMobileRechargeViewModel::contactPickerDidSelectContactProperty(const std::optional<ContactProperty>& property)
{
    // A cancelled pick, or a property other than a phone number, leaves the field as it is.
    if (!property || property->kind != ContactProperty::Kind::phoneNumber)
        return;
    if (auto form = formOf(vc))
        form->enterNumber(property->value);
}

void MMMobileRechargeViewModel::syncMobileFromField()
{
    auto form = formOf(vc);
    // With no form or field, mobile becomes empty, so no lookup follows.
    mobile.accept(form && form->textField ? form->textField->text() : std::string());
}

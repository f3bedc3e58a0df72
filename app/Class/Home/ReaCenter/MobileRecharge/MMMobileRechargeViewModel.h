#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Class/Home/ReaCenter/RechargeOrderRoad.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"
#include "platform/sdk/ContactsPicker.h"

class MMMobileRechargeViewController;

// The phone page's state and requests: the price list and the history (asked for when the model
// is made), the number as the field shows it, the chosen denomination, the lookup of the number's
// region and sale prices, the contacts, and the order road to the cashier.
class MMMobileRechargeViewModel : public std::enable_shared_from_this<MMMobileRechargeViewModel> {
public:
    // Makes the model and sends the price-list and history requests at once.
    static std::shared_ptr<MMMobileRechargeViewModel> create();

    std::weak_ptr<MMMobileRechargeViewController> vc;
    // The "data" of the last lookup that still belongs to the number (aligned with the price list).
    rx::BehaviorRelay<JSON> phoneInfo { JSON::null() };
    // The denomination rows.
    rx::BehaviorRelay<JSON> data { JSON::null() };
    // The number exactly as the field shows it (3-4-4 groups).
    rx::BehaviorRelay<std::string> mobile { std::string() };
    rx::BehaviorRelay<JSON> selectPrice { JSON::null() };
    // The numbers recharged before (rows with "phoneNo").
    rx::BehaviorRelay<JSON> record { JSON::null() };

    virtual ~MMMobileRechargeViewModel() = default;

    virtual void bindViews();
    virtual void createPhoneOrder();
    virtual void loadPhoneInfo();
    virtual void loadRechargeHistory();
    virtual void loadPriceList();

    // Whether the number and row call for a lookup: 13 characters, a leading "1" and a row.
    static bool needsLookup(const std::string& number, const JSON& row);

    void requestContactsAccess();
    void presentContactPicker(bool granted);
    void contactPickerDidSelectContactProperty(const std::optional<ContactProperty>& property);
    void syncMobileFromField();

private:
    rx::DisposeBag disposeBag_;
    RechargeOrderRoad orderRoad_;
    // Counts the lookups: only the latest one's reply may show, and only while the number is the
    // one it was sent for.
    unsigned lookupGeneration_ = 0;
};

#pragma once

#include <functional>
#include <memory>

#include "app/Class/Home/ReaCenter/MobileRecharge/MobileNumberField.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/UITextFieldDelegate.h"
#include "platform/ui/UIView.h"

class MMMobiileReaWindow;
class MMMobileRechargeCollectionView;
class UIButton;
class UILabel;

// The phone page's form: the number field (grouped 3-4-4 as typed, typing stops at 11 digits), the
// contacts button, the region of the number and the denomination grid. While the field is edited
// the numbers recharged before hang under it; a complete number ends the editing and goes to
// `callback`. Made in code only; 310 points high.
class MMMobileReaContentView : public UIView, public UITextFieldDelegate {
public:
    static constexpr CGFloat backViewHeight = 70;
    static constexpr CGFloat gridHeight = 230;

    explicit MMMobileReaContentView(const CGRect& frame = CGRectZero);

    // Called after an edit leaves the field with a complete number (13 characters or more).
    std::function<void()> callback;
    std::shared_ptr<UIView> backView;
    std::shared_ptr<MobileNumberField> textField;
    std::shared_ptr<UILabel> addressLabel;
    std::shared_ptr<UIButton> addressBookButton;
    std::shared_ptr<MMMobileRechargeCollectionView> collectionView;
    // The history window while the field is edited.
    std::shared_ptr<MMMobiileReaWindow> alert;
    // The history rows; a deletion in the window replaces them here only.
    rx::BehaviorRelay<JSON> record { JSON::null() };

    virtual void makeCollectionView();
    virtual void makeAddressLabel();
    virtual void makeBackView();
    virtual void makeAddressBookButton();
    virtual void makeTextField();
    // Regroups the field after each edit and ends the editing once the number is complete; nothing
    // while an input method is composing in it (its composition is no edit yet).
    virtual void formatNumber();
    virtual void showHistory();
    // Puts a number into the field as if typed (a history row's, a contact's), as it is.
    void enterNumber(const std::string& number);
    void chooseRecord(const JSON& row);

    void didCreate() override;
    bool textFieldShouldBeginEditing(UITextField& textField) override;
    bool textFieldShouldEndEditing(UITextField& textField) override;
    bool textFieldShouldChangeCharactersInRange(UITextField& textField, NSRange range,
        const std::string& replacement) override;

private:
    rx::DisposeBag disposeBag_;
};

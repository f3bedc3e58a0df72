#pragma once

#include <memory>

#include "app/Expand/ScrollContentView.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/PublishSubject.h"
#include "platform/rx/Unit.h"
#include "platform/ui/UITextFieldDelegate.h"

class MMGameRecFiillInfoCollectionView;
class NSLayoutConstraint;
class UIButton;
class UILabel;
class UITextField;

// The game-card order form: the game row, the grid of amounts, the area and server rows (shown only
// for amounts that need them), the account, the quantity stepper, the total and the submit button.
// Built by the interface file "MMGameRecFillInfoContectView"; the order form's model binds every
// control. The account field never opens for typing: a tap on it fires `inputSignal`.
class MMGameRecFillInfoContectView : public ScrollContentView, public UITextFieldDelegate {
public:
    static constexpr const char* interfaceName = "MMGameRecFillInfoContectView";
    static constexpr CGFloat areaRowHeight = 45;
    static void registerInterface();

    explicit MMGameRecFillInfoContectView(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIButton> nameLabel;
    std::weak_ptr<NSLayoutConstraint> collectionViewHeight;
    std::weak_ptr<MMGameRecFiillInfoCollectionView> collectionView;
    std::weak_ptr<UIView> areaBackView;
    std::weak_ptr<NSLayoutConstraint> areaHeightt;
    std::weak_ptr<UIButton> areaButton;
    std::weak_ptr<NSLayoutConstraint> serviceHeight;
    std::weak_ptr<UIView> serviceBackView;
    std::weak_ptr<UIButton> serviceButton;
    std::weak_ptr<UITextField> accountTextField;
    std::weak_ptr<UILabel> rechargeNumberLabel;
    std::weak_ptr<UIView> numberBackView;
    std::weak_ptr<UIButton> reductButton;
    std::weak_ptr<UIButton> addButton;
    std::weak_ptr<UILabel> moneyLabel;
    std::weak_ptr<UIButton> submitButton;
    // The history rows from the model (nothing in the form reads them).
    rx::BehaviorRelay<JSON> record { JSON::null() };
    rx::PublishSubject<rx::Unit> inputSignal;

    virtual void setupViews();
    // Shows the area and server rows when the row's "isAreaAndServer" reads as a non-zero integer.
    virtual void showAreaRows(const JSON& priceRow);
    // Shows the price rows, choosing the first, and sizes the grid to them.
    virtual void setPriceList(const JSON& rows);

    bool textFieldShouldBeginEditing(UITextField& textField) override;
};

#pragma once

#include <memory>

#include "app/Expand/ScrollContentView.h"
#include "platform/foundation/JSON.h"

class UIButton;
class UILabel;
class UITextField;

// The video-membership order form: the product's title, unit price and wholesale line, the
// quantity stepper, the remark field, the total and the submit button. Built by the interface file
// "MMVideoFillContentView" (its last object); a touch on the form closes the keyboard.
class MMVideoFillContentView : public ScrollContentView {
public:
    static constexpr const char* interfaceName = "MMVideoFillContentView";
    static void registerInterface();

    explicit MMVideoFillContentView(const CGRect& frame = CGRectZero);

    // The product information from the server.
    JSON data = JSON::null();
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> marketPriceLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UIButton> reductButton;
    std::weak_ptr<UILabel> numberLabel;
    std::weak_ptr<UIButton> addButtton;
    std::weak_ptr<UIView> numberBackView;
    std::weak_ptr<UILabel> moneyLabel;
    std::weak_ptr<UITextField> infoLabel;
    std::weak_ptr<UIButton> submitButton;

    // Shows `data`: title, unit price, and the wholesale price from its minimum quantity on.
    virtual void showCommodity();
    virtual void setupStyle();

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
};

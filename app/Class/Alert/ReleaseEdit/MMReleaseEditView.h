#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/ui/UIWindow.h"

class MMReleaseEditBackView;

// The listing input window that web pages open through the script bridge: a bottom sheet over a
// dimmed window in which a seller types the quantity in one piece, the price of one piece and the
// number of pieces on the sheet's keypad, with the exchange rates shown as they type. Confirming
// hides the window, calls hcallBack and then callBack with the values as typed; the hide key or a
// touch above the sheet hides it and calls hcallBack only. The opener keeps the window and drops
// it in both closures.
class MMReleaseEditView : public UIWindow {
public:
    // (unit, number of pieces, quantity in one piece, price of one piece).
    using CallBack = std::function<void(const std::string& unit, const std::string& count, const std::string& spei,
        const std::string& price)>;

    // Opens the window over the whole screen with the values, visible at once without becoming the
    // key window; focus "1" focuses the quantity, "2" the price, anything else the count.
    static std::shared_ptr<MMReleaseEditView> show(const std::string& type, const std::string& unit,
        const std::string& count, const std::string& spei, const std::string& price, const std::string& focus);

    // The two rate texts for a quantity and a price as typed: "1元=<quantity ÷ price>" + unit and
    // "1" + unit + "=<price ÷ quantity>元", exact quotients rounded half away from zero to two
    // decimals; "--" for both when either is not a number or is zero.
    static std::pair<std::string, std::string> ratioTexts(const std::string& spei, const std::string& price,
        const std::string& unit);

    explicit MMReleaseEditView(const CGRect& frame);

    std::shared_ptr<MMReleaseEditBackView> backView;
    CallBack callBack;
    std::function<void()> hcallBack;

    void didCreate() override;
    // Loads the sheet from its interface file, pins it along the bottom and binds its fields.
    virtual void setupBackView();
    // The sheet's keys and the live rates.
    virtual void bindBackView();
    // Hides the window; hcallBack.
    virtual void close();
    // Hides the window; hcallBack, then callBack with the values.
    virtual void finish();
    // A touch above the sheet closes the window.
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key closes it as the hide key does.
    bool accessibilityPerformEscape() override;
};

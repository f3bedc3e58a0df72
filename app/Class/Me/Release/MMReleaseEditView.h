#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIWindow.h"

// The listing input panel, a window above the app in which a seller types the quantity, the
// per-piece amount and the price of a listing.
//
// Its fields and keyboard belong to the listings issue; this panel holds what it is opened with,
// and confirms or closes through confirm() and close() (a tap on it closes it, so a user is never
// stuck under it).
class MMReleaseEditView : public UIWindow {
public:
    enum class Field { count, perPieceAmount, price };

    // Opens the panel, visible at once without becoming the key window. focus "1" focuses the
    // per-piece amount, "2" the price, anything else the count.
    static std::shared_ptr<MMReleaseEditView> show(const std::string& typeWord, const std::string& unit,
        const std::string& count, const std::string& perPieceAmount, const std::string& price, const std::string& focus);

    explicit MMReleaseEditView(const CGRect& frame);

    // The user confirms: the panel closes (hcallBack), then callBack hears unit, count, per-piece
    // amount and price.
    void confirm();
    // The panel closes without an answer (hcallBack only).
    void close();

    // "请输入您要出售的" + type word + "数量", and "单件数量(" + unit + ")".
    std::string prompt() const;
    std::string unitTitle() const;
    Field focusedField() const;

    std::function<void(const std::string& unit, const std::string& count, const std::string& perPieceAmount,
        const std::string& price)>
        callBack;
    std::function<void()> hcallBack;

    std::string typeWord;
    std::string unit;
    std::string count;
    std::string perPieceAmount;
    std::string price;
    std::string focus;

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
};

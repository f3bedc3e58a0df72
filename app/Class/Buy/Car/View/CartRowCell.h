#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITextFieldDelegate.h"

class MMCarAlertWindow;
class UIButton;
class UIImageView;
class UILabel;
class UITextField;

// What both kinds of cart row share: one cart entry (`model`) with its selection mark, title,
// subtotal, status and the quantity box (minus, count, plus). The count changes only through the
// server (UpdateCommNumber, one step up or down, or a typed count in the quantity window) and
// shows what the server answers; the row then hands the changed entry to `callBack`.
//
// A reply belongs to the entry it was sent for: the entry, its number and the `callBack` are taken
// when the change is sent, so a reply that lands after the row has been given to another entry
// changes that row's look only when it still shows the same number, and tells the list about the
// entry it was sent for.
class CartRowCell : public UITableViewCell, public UITextFieldDelegate {
public:
    using CallBack = std::function<void(const JSON& entry)>;

    explicit CartRowCell(const CGRect& frame = CGRectZero);

    JSON model = JSON::null();
    CallBack callBack;
    std::weak_ptr<UILabel> statusLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UIView> addView;
    std::weak_ptr<UIButton> addButton;
    std::weak_ptr<UILabel> ctitleLabel;
    std::weak_ptr<UIImageView> selectImageView;
    std::weak_ptr<UIButton> reductButton;
    std::weak_ptr<UITextField> textField;
    std::weak_ptr<UIView> cmaskView;
    std::string serviceId;
    // The open quantity window, held until it calls back.
    std::shared_ptr<MMCarAlertWindow> alert;

    // Fills the row from `model`.
    virtual void configure();
    // The mask shows exactly when isMasked, the mark exactly when not; the mark reads "xz" when
    // isSelected, else "wxz".
    virtual void setSelectState(bool isMasked, bool isSelected);
    // Asks the server to change the count by `delta` (+1 or -1).
    virtual void updateCommNumber(int delta);

    // The plus and minus buttons.
    void addClick();
    void reduceClick();
    // A tap on the count opens the quantity window instead of editing.
    bool textFieldShouldBeginEditing(UITextField& field) override;

    void awakeFromNib() override;
    void prepareForReuse() override;

    // The loading text a change shows on the key window.
    static constexpr const char* changingText = "正在添加...";

protected:
    // The title (and, for the row kind that has one, the scale text).
    virtual void showTitle() = 0;
};

// Builds a row of either kind for an interface file: `cell` gets its views and outlets; the scale
// label is made and returned when `withScale`.
std::shared_ptr<UILabel> buildCartRow(const std::shared_ptr<CartRowCell>& cell, const char* reuseIdentifier, bool withScale);

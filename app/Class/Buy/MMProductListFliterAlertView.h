#pragma once

#include <memory>

#include "platform/ui/UITextFieldDelegate.h"
#include "platform/ui/UIView.h"

class UIButton;
class UITextField;

// The content of the goods list's filter sheet: two price fields that accept only well-formed
// amounts, two trade-type buttons, three more type buttons, and done and reset. The sheet window
// owns every choice; the view supplies and styles the controls. Built by the interface file
// "MMProductListFliterAlertView", which makes the view the delegate of both price fields.
class MMProductListFliterAlertView : public UIView, public UITextFieldDelegate {
public:
    explicit MMProductListFliterAlertView(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIView> contentView;
    std::weak_ptr<UITextField> lowTextField;
    std::weak_ptr<UITextField> highTextField;
    std::weak_ptr<UIButton> dbButton;
    std::weak_ptr<UIButton> jsButton;
    std::weak_ptr<UIButton> yjButton;
    std::weak_ptr<UIButton> dmButton;
    std::weak_ptr<UIButton> pmButton;
    std::weak_ptr<UIButton> doneButton;
    std::weak_ptr<UIButton> resetButton;

    // Called by the window once it has added the view: rounded, bordered price fields and rounded
    // choice buttons.
    void setupUI();

    bool textFieldShouldChangeCharactersInRange(UITextField& textField, NSRange range,
                                                const std::string& replacement) override;

    static constexpr const char* interfaceName = "MMProductListFliterAlertView";
    static void registerInterface();
};

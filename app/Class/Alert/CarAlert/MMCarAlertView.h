#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UITextField;

// What answers the quantity panel's two buttons: the first responder up the panel's chain that
// does (the window holding the panel). The panel is loaded without an owner, so its buttons name
// no target of their own.
class MMCarAlertActions {
public:
    virtual ~MMCarAlertActions() = default;
    virtual void doneButtonClick() = 0;
    virtual void cancelButtonClick() = 0;
};

// The panel of the cart quantity window, from the interface file "MMCarAlertView": a title, the
// count field (number keys) and the buttons "取消" and "确定".
class MMCarAlertView : public UIView {
public:
    static constexpr const char* interfaceName = "MMCarAlertView";
    static void registerInterface();

    explicit MMCarAlertView(const CGRect& frame = CGRectZero);

    std::weak_ptr<UITextField> textField;
};

#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UIButton;
class UILabel;

// The white card of the app's confirm window: a message above a horizontal line, and under it a
// cancel button and a done button parted by a vertical line. It comes from the interface file
// "MMLoginAlertView"; the window fills it, lays it out and wires its buttons.
class MMLoginAlertView : public UIView {
public:
    static constexpr const char* interfaceName = "MMLoginAlertView";

    explicit MMLoginAlertView(const CGRect& frame = CGRectZero);

    // Registers the interface file's builder; the program and the tests call it before the first
    // confirm window is shown. Registering again replaces the builder with the same one.
    static void registerInterface();

    std::weak_ptr<UIButton> cancelButton;
    // The line between the message and the buttons.
    std::weak_ptr<UIView> lineView;
    std::weak_ptr<UIButton> doneButton;
    std::weak_ptr<UILabel> messageLabel;
    // The line between the two buttons.
    std::weak_ptr<UIView> buttonLineView;
};

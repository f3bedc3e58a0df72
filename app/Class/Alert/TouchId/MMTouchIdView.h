#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UIButton;

// The panel of the fingerprint window, from the interface file "MMTouchIdView": a prompt with the
// fingerprint button (try again), a button for the verification code instead, and cancel. The
// window wires the buttons.
class MMTouchIdView : public UIView {
public:
    static constexpr const char* interfaceName = "MMTouchIdView";

    explicit MMTouchIdView(const CGRect& frame = CGRectZero);
    static void registerInterface();

    std::weak_ptr<UIButton> cancelButton;
    std::weak_ptr<UIButton> statusButton;
    std::weak_ptr<UIButton> touchIdButton;
};

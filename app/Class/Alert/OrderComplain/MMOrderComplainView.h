#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class PlaceholderTextView;
class UIButton;

// The complaint window's panel: four complaint types (business 1, customer service 2, website 3,
// other 4: each button's tag is the type id the server takes), the description, cancel and
// submit. Built by the interface file "MMOrderComplainView" only (its last object).
class MMOrderComplainView : public UIView {
public:
    static constexpr const char* interfaceName = "MMOrderComplainView";
    static constexpr CGFloat panelHeight = 345;

    explicit MMOrderComplainView(const CGRect& frame = CGRectZero);
    static void registerInterface();

    std::weak_ptr<UIButton> cancelButton;
    std::weak_ptr<PlaceholderTextView> textView;
    std::weak_ptr<UIButton> bussButton;
    std::weak_ptr<UIButton> customerButton;
    std::weak_ptr<UIButton> webButton;
    std::weak_ptr<UIButton> otherButton;
    std::weak_ptr<UIButton> doneButton;
    // The chosen type; none until the user picks one.
    std::shared_ptr<UIButton> lastButton;

    // A type button was tapped: it becomes the chosen type (disabled and blue; the previous choice
    // is enabled and grey again) and the keyboard closes.
    void buttonClick(UIButton& button);
};

#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UIButton;

// The maker of one button of the product action menu: a custom button with a white 12-point title,
// centred and 100 points high. The menu keeps only the button. Make it with
// UIView::make<MMProductMenuButton>(frame).
class MMProductMenuButton : public UIView {
public:
    explicit MMProductMenuButton(const CGRect& frame = CGRectZero);

    std::shared_ptr<UIButton> button;

    void didCreate() override;
    virtual void setupButton();
};

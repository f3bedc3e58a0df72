#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UIButton;

// The goods order detail's one-button footer: a theme-blue button filling it, white 15-point
// title. Built in code only.
class MMOrderDetailFooterView : public UIView {
public:
    explicit MMOrderDetailFooterView(const CGRect& frame);

    std::shared_ptr<UIButton> button;

    void didCreate() override;
};

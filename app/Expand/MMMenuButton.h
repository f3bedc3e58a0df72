#pragma once

#include <memory>

#include "platform/ui/UIButton.h"

// The tab button of the status menus: a 2-point underline along its bottom marks the current tab,
// which the menu shows by disabling its button. The underline takes the title colour of the
// disabled state; an enabled button has none. Made with UIView::make<MMMenuButton>(), as the
// interface files that hold these buttons do.
class MMMenuButton : public UIButton {
public:
    explicit MMMenuButton(const CGRect& frame = CGRectZero);

    std::shared_ptr<UIView> line;

    void setEnabled(bool enabled) override;
    void didCreate() override;
};

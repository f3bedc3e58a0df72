#pragma once

#include <memory>

#include "platform/ui/UIButton.h"

// A title of the paged container's title bar, with a 1-point underline. The selected title is the
// disabled one: its underline takes its disabled title colour (theme blue), the others' is grey.
// Make it with UIView::make<MMPageControlStackTitleButton>().
class MMPageControlStackTitleButton : public UIButton {
public:
    explicit MMPageControlStackTitleButton(const CGRect& frame = CGRectZero);

    std::shared_ptr<UIView> line;

    void didCreate() override;
    void setEnabled(bool enabled) override;
};

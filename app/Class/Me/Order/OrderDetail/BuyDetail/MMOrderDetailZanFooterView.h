#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UIButton;

// The goods order detail's praise and complaint footer: two buttons of equal width, "不爽"
// (complaint, white) on the left and "点赞" (praise, theme blue) on the right. Built in code only.
class MMOrderDetailZanFooterView : public UIView {
public:
    explicit MMOrderDetailZanFooterView(const CGRect& frame);

    std::shared_ptr<UIButton> zanButton;
    std::shared_ptr<UIButton> bfButton;

    void didCreate() override;
};

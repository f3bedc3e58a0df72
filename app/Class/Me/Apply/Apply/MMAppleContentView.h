#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UIButton;

// The two entries of "我的申请", from the interface file "MMAppleContentView" (its first top-level
// object): the identity certification (`认证`) and the seller guarantee (`保证`), each a white row
// with its icon, title, a line of explanation and an arrow. The screen that shows it acts on taps.
class MMAppleContentView : public UIView {
public:
    static constexpr const char* interfaceName = "MMAppleContentView";

    using UIView::UIView;
    static void registerInterface();

    std::weak_ptr<UIButton> 认证;
    std::weak_ptr<UIButton> 保证;
};

#pragma once

#include <memory>

#include "app/Class/Alert/MMProductListAlertView.h"

class MMMenuButton;

// The content of the area and server picker: two menu buttons (areas, servers) over the list of
// the list picker. The button of the list on show is disabled, which underlines it as the current
// one.
// Built only by the interface file "MMProductListAreaAlertView".
class MMProductListAreaAlertView : public MMProductListAlertView {
public:
    static constexpr const char* areaInterfaceName = "MMProductListAreaAlertView";
    static constexpr CGFloat menuHeight = 45;
    static void registerAreaInterface();

    explicit MMProductListAreaAlertView(const CGRect& frame = CGRectZero);

    std::weak_ptr<MMMenuButton> serviceMenu;
    std::weak_ptr<MMMenuButton> areaMenu;
};

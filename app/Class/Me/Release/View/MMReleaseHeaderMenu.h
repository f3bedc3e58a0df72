#pragma once

#include <memory>

#include "app/Expand/StatusMenuView.h"

class MMMenuButton;

// The status tabs of the seller's listings: 全部, 上架中, 已上架, 已售完, 审核失败, tagged 10000 to
// 10004. A tap emits the tab on selectedSignal; selectIndex moves the selection without emitting.
// Built only by the interface file "MMReleaseHeaderMenu", 45 points high.
class MMReleaseHeaderMenu : public StatusMenuView {
public:
    static constexpr const char* interfaceName = "MMReleaseHeaderMenu";
    static void registerInterface();

    explicit MMReleaseHeaderMenu(const CGRect& frame = CGRectZero);

    std::weak_ptr<MMMenuButton> 上架中;
    std::weak_ptr<MMMenuButton> 已上架;
    std::weak_ptr<MMMenuButton> 已售完;
    std::weak_ptr<MMMenuButton> 审核失败;
    std::weak_ptr<MMMenuButton> 全部;

    virtual void selectIndex(int index);
};

#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UIButton;

// The bulk actions under a list of listings in edit mode: "全选" at the left, then 删除, 上架 and
// 下架 spread to the right edge. Its owner gives it height 0 outside edit mode and decides which
// buttons show on which tab. Made with UIView::make<MMReleaseFooterView>(frame).
class MMReleaseFooterView : public UIView {
public:
    // The footer's height in edit mode: 44, or 78 on screens with a home indicator.
    static CGFloat editHeight();

    explicit MMReleaseFooterView(const CGRect& frame = CGRectZero);

    // Select all: "   全选" with the images "wxz" (normal) and "xz" (selected).
    std::shared_ptr<UIButton> chooseButton;
    std::shared_ptr<UIButton> deleteButton;
    // Put on sale (上架).
    std::shared_ptr<UIButton> sButton;
    // Take off sale (下架).
    std::shared_ptr<UIButton> xButton;

    void didCreate() override;
    virtual void setupXButton();
    virtual void setupSButton();
    virtual void setupDeleteButton();
    virtual void setupChooseButton();

    // The left edge of the action button at `position` (0 删除, 1 上架, 2 下架): each follows the
    // one before after a gap of (screen width − 290) / 3, so 下架 ends 15 points from the edge.
    static CGFloat actionButtonLeft(int position);
    // Moves 下架 into 上架's place (the tab of listings on sale offers no 上架).
    void moveTakeOffIntoPutOnPlace();

private:
    std::shared_ptr<UIButton> makeActionButton(const std::string& title, int position);
};

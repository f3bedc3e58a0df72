#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class MMBuyGameTableView;
class UIButton;

// The game-card page's content: the white search bar ("  查找游戏") on top and the grouped game list
// below it. Made in code only: UIView::make<MMBuyGameView>(frame).
class MMBuyGameView : public UIView {
public:
    static constexpr CGFloat headerHeight = 45;

    explicit MMBuyGameView(const CGRect& frame = CGRectZero);

    std::shared_ptr<MMBuyGameTableView> table;
    std::shared_ptr<UIButton> searchButton;

    virtual void setupHeader();
    virtual void setupTable();

    void didCreate() override;
};

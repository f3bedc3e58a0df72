#pragma once

#include <memory>

#include "app/Class/Me/Me/MMMeOrderTableViewCell.h"

class UILabel;

// The Me page's bought-orders row: shortcuts 待付款, 待发货, 待确认 and 已完成 (status tabs 1 to 4
// of the bought-orders list); 待发货 and 待确认 show the session's counts of bought orders awaiting
// delivery and awaiting confirmation. Built by the interface file "MMMeBuyTableViewCell" (also its
// reuse identifier).
class MMMeBuyTableViewCell : public MMMeOrderTableViewCell {
public:
    static constexpr const char* interfaceName = "MMMeBuyTableViewCell";

    explicit MMMeBuyTableViewCell(const CGRect& frame = CGRectZero);
    static void registerInterface();

    std::weak_ptr<UIView> 待付款;
    std::weak_ptr<UIView> 待发货;
    std::weak_ptr<UILabel> 待确认alert;
    std::weak_ptr<UILabel> 待发货alert;
    std::weak_ptr<UIView> 已完成;
    std::weak_ptr<UIView> dfhBackView;
    std::weak_ptr<UIView> 待确认;
    std::weak_ptr<UIView> dqrBackView;

    void bindCounters() override;
    void addItemTaps() override;

protected:
    std::vector<std::weak_ptr<UIView>> badgeViews() const override;
};

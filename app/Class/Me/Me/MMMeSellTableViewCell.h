#pragma once

#include <memory>

#include "app/Class/Me/Me/MMMeOrderTableViewCell.h"

class UILabel;

// The Me page's sold-orders row: shortcuts 待发货, 已发货, 已完成 and 已取消 (status tabs 1 to 4 of
// the sold-orders list); 待发货 and 已发货 show the session's counts of sold orders awaiting
// delivery and delivered. Built by the interface file "MMMeSellTableViewCell" (also its reuse
// identifier).
class MMMeSellTableViewCell : public MMMeOrderTableViewCell {
public:
    static constexpr const char* interfaceName = "MMMeSellTableViewCell";

    explicit MMMeSellTableViewCell(const CGRect& frame = CGRectZero);
    static void registerInterface();

    std::weak_ptr<UIView> 待发货;
    std::weak_ptr<UIView> 已发货;
    std::weak_ptr<UIView> 已完成;
    std::weak_ptr<UIView> 已取消;
    std::weak_ptr<UILabel> 已发货alert;
    std::weak_ptr<UILabel> 待发货alert;
    std::weak_ptr<UIView> yalertBackView;
    std::weak_ptr<UIView> dalertBackView;

    void bindCounters() override;
    void addItemTaps() override;

protected:
    std::vector<std::weak_ptr<UIView>> badgeViews() const override;
};

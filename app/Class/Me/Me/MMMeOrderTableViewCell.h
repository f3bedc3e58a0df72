#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/DisposeBag.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UITableViewCell.h"

class UIGestureRecognizer;
class UILabel;

// What the Me page's bought-orders and sold-orders rows share: a titled row of four status
// shortcuts, two of which carry a red count badge that follows a counter of the session. A tap on
// a shortcut calls itemChoose with the order list's status tab it stands for (its tag − 10000).
// The rows rebind their counters on every reuse, dropping the previous use's subscriptions.
class MMMeOrderTableViewCell : public UITableViewCell {
public:
    static constexpr int shortcutTagBase = 10000;

    explicit MMMeOrderTableViewCell(const CGRect& frame = CGRectZero);

    std::function<void(int index)> itemChoose;
    // The counter subscriptions of the current use.
    std::shared_ptr<rx::DisposeBag> dis;

    virtual void bindCounters() = 0;
    virtual void addItemTaps() = 0;
    void itemClickWithTap(UIGestureRecognizer& recognizer);
    // A count other than 0 shows the badge with the count; 0 hides it and leaves the text.
    static void showCount(std::int64_t count, UIView& badge, UILabel& label);

    void awakeFromNib() override;
    void prepareForReuse() override;

protected:
    // One shortcut as the interface file makes it: the tappable view and, for the two with a
    // count, the badge and its label.
    struct Shortcut {
        std::string title;
        std::string imageName;
        bool hasBadge = false;
        std::shared_ptr<UIView> view;
        std::shared_ptr<UIView> badge;
        std::shared_ptr<UILabel> countLabel;
    };

    // Lays the row out in the cell: its title, "全部订单 ›" and the shortcuts in order, tagged
    // 10001, 10002, ...; fills each shortcut's views.
    static void buildRow(MMMeOrderTableViewCell& cell, const std::string& title, std::vector<Shortcut>& shortcuts);
    // The badge views, for their rounded look.
    virtual std::vector<std::weak_ptr<UIView>> badgeViews() const = 0;
    void bindCounter(const rx::Variable<std::int64_t>& counter, const std::weak_ptr<UIView>& badge,
        const std::weak_ptr<UILabel>& label);
    void addItemTap(const std::weak_ptr<UIView>& shortcut);
};

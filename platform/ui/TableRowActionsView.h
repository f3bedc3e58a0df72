#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/UITableViewRowAction.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <memory>
#include <vector>

class UIButton;

// The buttons a sideways swipe on a table row brings out at the row's right end, one per row
// action in the order given (the first at the right edge). A tap on a button hands its action to
// `choose`.
class TableRowActionsView : public UIView {
public:
    using Choose = std::function<void(const UITableViewRowAction& action)>;

    static constexpr CGFloat minimumButtonWidth = 74;
    static constexpr CGFloat titlePadding = 15;

    TableRowActionsView(IndexPath row, std::vector<UITableViewRowAction> actions, Choose choose);

    const IndexPath& row() const { return row_; }
    const std::vector<std::shared_ptr<UIButton>>& buttons() const { return buttons_; }
    // The width of all buttons side by side.
    CGFloat preferredWidth() const;

    void didCreate() override;
    void layoutSubviews() override;

private:
    IndexPath row_;
    std::vector<UITableViewRowAction> actions_;
    Choose choose_;
    std::vector<std::shared_ptr<UIButton>> buttons_;
};

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Me/Order/OrderList/OrderRow.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"

class UIButton;
class UIImageView;
class UILabel;

// What the rows of the order lists share: the order number, title, amount, status and trade tag,
// an unread-message badge, and a strip of action buttons at the bottom right chosen by the row's
// flags. A button carries its code as its tag; a tap hands (code, row) to clickCallBack. Rows are
// reused: the badge and the buttons of the previous order go when a cell is reused.
class OrderRowCell : public UITableViewCell {
public:
    // One action button: its code, title, colour (title and border) and width.
    struct ActionButton {
        int code = 0;
        std::string title;
        UIColor colour;
        CGFloat width = 65;
    };
    // The distance between the right edges of neighbouring buttons.
    static constexpr CGFloat buttonStep = 70;
    static constexpr CGFloat rowHeight = 102;

    explicit OrderRowCell(const CGRect& frame = CGRectZero);

    std::function<void(int code, const JSON& row)> clickCallBack;
    JSON model = JSON::null();
    std::weak_ptr<UILabel> orderNumberLabel;
    std::weak_ptr<UILabel> orderStatusLabel;
    std::weak_ptr<UILabel> orderTagLabel;
    std::weak_ptr<UILabel> orderTitleLabel;
    std::weak_ptr<UILabel> orderMoneyLabel;
    std::weak_ptr<UIView> backView;

    // Fills the row from `model` and lays out its buttons; nothing when `model` is null.
    virtual void configure() = 0;
    // The unread-message badge.
    virtual std::shared_ptr<UIImageView> messageMark() const = 0;
    void showMessageMark(bool shown) const;

    // Adds one action button with its right edge `offset` points from the strip's right edge.
    void addButton(const ActionButton& button, CGFloat offset);
    // Adds the buttons from the right edge leftwards, one step apart.
    void addButtons(const std::vector<ActionButton>& buttons);
    // The action of every button.
    void buttonClick(UIButton& sender);

    void awakeFromNib() override;
    void prepareForReuse() override;

    // The interface files of the rows: the labels, the tag, the badge and the button strip, and
    // for the buyer's row a copy button next to the number (`copyButton`).
    struct Outlets {
        std::shared_ptr<UIImageView> messageMark;
        std::shared_ptr<UIButton> copyButton;
    };
    static Outlets buildRow(const std::shared_ptr<OrderRowCell>& cell, bool withCopyButton);

protected:
    // Shows the number, title, amount, status and tag.
    void showTexts(const std::string& number, const std::string& amount, const std::optional<TradeTag>& tag);
};

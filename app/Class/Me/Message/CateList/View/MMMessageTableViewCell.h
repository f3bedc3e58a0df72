#pragma once

#include <memory>
#include <string>

#include "platform/ui/UITableViewCell.h"

class UIImageView;
class UILabel;

// A card of the message centre: the category's icon ("message_" + its code), title, preview and,
// while it has unread messages, a red badge with their number. Built by the interface file
// "MMMessageTableViewCell" (also its reuse identifier); the badge starts hidden.
class MMMessageTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMMessageTableViewCell";

    explicit MMMessageTableViewCell(const CGRect& frame = CGRectZero);
    static void registerInterface();

    std::weak_ptr<UILabel> numberLabel;
    std::weak_ptr<UIView> redView;
    std::weak_ptr<UIImageView> iconImageView;
    std::weak_ptr<UILabel> contentLabel;
    std::weak_ptr<UILabel> titleLabel;
    // The category code.
    std::string msgtype;

    // The icon of `msgtype`.
    virtual void updateIcon();

    void awakeFromNib() override;
    void prepareForReuse() override;
};

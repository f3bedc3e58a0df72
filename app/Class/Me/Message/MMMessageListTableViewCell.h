#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"

class NSLayoutConstraint;
class UIButton;
class UILabel;

// A message card of the message list: title, send time, the text without its markup and, when the
// message carries a link, a button titled with the link's title. Rows size to their text. Built by
// the interface file "MMMessageListTableViewCell" (also its reuse identifier).
class MMMessageListTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMMessageListTableViewCell";
    static constexpr CGFloat linkButtonHeight = 25;
    static constexpr CGFloat linkButtonGap = 10;

    explicit MMMessageListTableViewCell(const CGRect& frame = CGRectZero);
    static void registerInterface();

    // The space above the link button and its height: 0 for a message without a link.
    std::weak_ptr<NSLayoutConstraint> bottomTop;
    std::weak_ptr<NSLayoutConstraint> buttomHeight;
    JSON model = JSON::null();
    // Called with `model` when the link button is tapped.
    std::function<void(const JSON& message)> clickCallBack;
    std::weak_ptr<UILabel> timeLabel;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> contentLabel;
    std::weak_ptr<UIButton> button;
    std::weak_ptr<UIView> backVieiw;

    // Shows `model`; nothing for a null model.
    virtual void configure();
    void buttonClick();

    void awakeFromNib() override;
};

#pragma once

#include <memory>

#include "platform/ui/UITableViewCell.h"

class UIImageView;
class UILabel;

// A menu row of the wallet: an icon, a title, a grey description on the right (shown only by the
// fingerprint row) and a disclosure arrow. The table fills it. Built by the interface file
// "MMMyMoneyTableViewCell" (also its reuse identifier).
class MMMyMoneyTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMMyMoneyTableViewCell";

    explicit MMMyMoneyTableViewCell(const CGRect& frame = CGRectZero);
    static void registerInterface();

    std::weak_ptr<UIImageView> iconImageView;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> descriptLabel;
};

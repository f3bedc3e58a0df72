#pragma once

#include <memory>

#include "platform/ui/UITableViewCell.h"

class UIImageView;
class UILabel;

// A menu row of the Me page: an icon, a title and a disclosure arrow on a white line. The table
// fills both. Built by the interface file "MMMeTableViewCell" (also its reuse identifier).
class MMMeTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMMeTableViewCell";

    explicit MMMeTableViewCell(const CGRect& frame = CGRectZero);
    static void registerInterface();

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UIImageView> iconImageView;
};

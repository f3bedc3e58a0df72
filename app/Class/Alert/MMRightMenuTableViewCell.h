#pragma once

#include "platform/ui/UITableViewCell.h"

#include <memory>

class UIImageView;
class UILabel;

// A row of the navigation bar's drop-down menu: an icon and a title. Built by the interface file
// "MMRightMenuTableViewCell".
class MMRightMenuTableViewCell : public UITableViewCell {
public:
    explicit MMRightMenuTableViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UIImageView> iconImageView;

    // The interface file's name, also the reuse identifier.
    static constexpr const char* interfaceName = "MMRightMenuTableViewCell";
    static void registerInterface();
};

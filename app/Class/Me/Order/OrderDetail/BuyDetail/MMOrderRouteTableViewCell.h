#pragma once

#include <memory>

#include "platform/ui/UITableViewCell.h"

class UILabel;

// The goods order detail's route row: the newest step of the order's status log and its time,
// with an arrow to the whole log. The table fills it. Built by the interface file
// "MMOrderRouteTableViewCell" (also its reuse identifier).
class MMOrderRouteTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMOrderRouteTableViewCell";

    explicit MMOrderRouteTableViewCell(const CGRect& frame = CGRectZero);
    static void registerInterface();

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> contentLabel;
};

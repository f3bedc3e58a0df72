#pragma once

#include <memory>

#include "platform/ui/UITableViewCell.h"

class UILabel;

// One note of the product notes window: the guarantee's title over its explanation. From the
// interface file "MMProductXYTableViewCell", 45 points high.
class MMProductXYTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMProductXYTableViewCell";
    static constexpr CGFloat rowHeight = 45;
    static void registerInterface();

    using UITableViewCell::UITableViewCell;

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> contentLabel;
};

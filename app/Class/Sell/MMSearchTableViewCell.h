#pragma once

#include <memory>

#include "platform/ui/UITableViewCell.h"

class UILabel;

// A result row of the game search: the game's name. Built by the interface file
// "MMSearchTableViewCell" (also its reuse identifier).
class MMSearchTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMSearchTableViewCell";
    static void registerInterface();

    explicit MMSearchTableViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UILabel> titleLabel;
};

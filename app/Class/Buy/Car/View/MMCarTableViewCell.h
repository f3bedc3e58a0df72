#pragma once

#include <memory>

#include "app/Class/Buy/Car/View/CartRowCell.h"

// The cart row of an entry with a scale ("proportion"): the plain title and the scale text under
// it. Built by the interface file "MMCarTableViewCell", also its reuse identifier.
class MMCarTableViewCell : public CartRowCell {
public:
    static constexpr const char* interfaceName = "MMCarTableViewCell";
    static void registerInterface();

    explicit MMCarTableViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UILabel> scaleLabel;

protected:
    void showTitle() override;
};

#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"

class UILabel;

// The goods order detail's goods row: the role name under the server's caption, the order
// number, area and server, goods title, amount ("totalPrice", exact, two decimals and "元") and
// quantity ("orderNumber" and "件"). Built by the interface file "MMOrderInfoTableViewCell" (also
// its reuse identifier).
class MMOrderInfoTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMOrderInfoTableViewCell";

    explicit MMOrderInfoTableViewCell(const CGRect& frame = CGRectZero);
    static void registerInterface();

    // The order's record.
    JSON model = JSON::null();
    std::weak_ptr<UILabel> roleNameTitleLabel;
    std::weak_ptr<UILabel> roleNameLabel;
    std::weak_ptr<UILabel> orderNoLabel;
    std::weak_ptr<UILabel> areaServiceLabel;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UILabel> numberLabel;

    // Shows `model`; nothing for a null model.
    virtual void updateContent();
};

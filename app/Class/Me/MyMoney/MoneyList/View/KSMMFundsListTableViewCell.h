#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"

class UILabel;

// A fund record: its kind and signed amount on the first line, the order number, then the time
// and the status. The amount is green for money coming in (colorStatus 1), orange for money going
// out (2) and grey while pending (0). Built by the interface file "KSMMFundsListTableViewCell"
// (also its reuse identifier), 95 points high.
class KSMMFundsListTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "KSMMFundsListTableViewCell";
    static void registerInterface();

    explicit KSMMFundsListTableViewCell(const CGRect& frame = CGRectZero);

    JSON model = JSON::null();
    std::weak_ptr<UILabel> statusLabel;
    std::weak_ptr<UILabel> moneyLabel;
    std::weak_ptr<UILabel> timeLabel;
    std::weak_ptr<UILabel> orderNumberLabel;
    std::weak_ptr<UILabel> statusNameLabel;

    // Shows `model`.
    virtual void applyModel();
    void prepareForReuse() override;
};

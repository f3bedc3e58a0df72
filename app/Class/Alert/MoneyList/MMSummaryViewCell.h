#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"

class UILabel;

// A row of the fund summary: the kind of movement and its signed total, green for money coming in
// ("+"), orange otherwise. Built by the interface file "MMSummaryViewCell" (also its reuse
// identifier).
class MMSummaryViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMSummaryViewCell";
    static void registerInterface();

    explicit MMSummaryViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> contentLabel;

    // Shows one row {typeName, moneyOperateStr, sumMoney}.
    void applyRow(const JSON& row);
};

#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"

class UIImageView;
class UILabel;

// The goods order detail's status row: the picture of the order's status ("detail_" and
// "orderStatus"), the status title ("statusName") and its description ("statusName1", after the
// time left "leftTimes" while the order awaits payment). The row grows with its texts. Built by
// the interface file "MMOrderStatusTableViewCell" (also its reuse identifier).
class MMOrderStatusTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMOrderStatusTableViewCell";
    // What the texts leave of the screen's width: the picture and the margins.
    static constexpr CGFloat textWidthInset = 125;

    explicit MMOrderStatusTableViewCell(const CGRect& frame = CGRectZero);
    static void registerInterface();

    // The order's record.
    JSON model = JSON::null();
    std::weak_ptr<UIImageView> statusImageView;
    std::weak_ptr<UILabel> statusContentLabel;
    std::weak_ptr<UILabel> statusTitleLabel;

    // Shows `model`; nothing for a null model.
    virtual void updateContent();
    void awakeFromNib() override;

protected:
    // The status row's views in `cell`, and below them, when `addressCaption` is given, a line
    // with that caption and the label it returns.
    static std::shared_ptr<UILabel> buildStatusRow(MMOrderStatusTableViewCell& cell, const char* addressCaption);
    void showStatusPicture();
};

#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"

class UIImageView;
class UILabel;

// A recent choice: the game's icon and name, the goods type, the area and the server. Built by
// the interface file "MMHistoryTableViewCell" (also its reuse identifier).
class MMHistoryTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMHistoryTableViewCell";
    static void registerInterface();

    explicit MMHistoryTableViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIImageView> gameImageView;
    std::weak_ptr<UILabel> gameTypeLabel;
    std::weak_ptr<UILabel> gameNameLabel;
    std::weak_ptr<UILabel> gameServiceLabel;
    std::weak_ptr<UILabel> gameAreaLabel;

    const JSON& model() const { return model_; }
    // Fills the labels from "gameName", "commodityName", "areaname" and "servername" and the icon
    // from "images".
    void setModel(const JSON& model);

    void awakeFromNib() override;

private:
    JSON model_ = JSON::null();
};

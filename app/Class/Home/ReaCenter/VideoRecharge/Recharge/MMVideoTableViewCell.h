#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"

class UIImageView;
class UILabel;

// A video-membership product: its picture, title, tag (in a blue frame, hidden without a tag) and
// price. Built by the interface file "MMVideoTableViewCell" (also its reuse identifier).
class MMVideoTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMVideoTableViewCell";
    static void registerInterface();

    explicit MMVideoTableViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIImageView> iconImageView;
    std::weak_ptr<UILabel> ititleLabel;
    std::weak_ptr<UILabel> tagLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UIView> backView;

    // Shows a product row; its picture is `baseUrl` + "/" + its "image" when that is a URL.
    void showProduct(const JSON& row, const std::string& baseUrl);

    void awakeFromNib() override;
};

#pragma once

#include <memory>
#include <optional>

#include "platform/foundation/JSON.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UITableViewCell.h"

class NSLayoutConstraint;
class UILabel;

// The goods row of the goods list for every goods type but game accounts: title, price, stock, the
// exchange text of goods ordered through the web form, and a right-aligned strip of coloured tags.
// Built by the interface file "MMProductTableViewCell".
class MMProductTableViewCell : public UITableViewCell {
public:
    explicit MMProductTableViewCell(const CGRect& frame = CGRectZero);

    JSON model = JSON::null();
    std::weak_ptr<NSLayoutConstraint> tagBackHeight;
    std::weak_ptr<UILabel> scaleLabel;
    std::weak_ptr<NSLayoutConstraint> titleHeight;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> moneyLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UIView> tagBackView;

    // Fills the row from `model`; a null model changes nothing.
    virtual void configure();
    // Rebuilds the tag strip from the model's "icons".
    virtual void setupTags();
    void prepareForReuse() override;

    // The width of a tag: 11 points per character and 4 more.
    static CGFloat tagWidth(const std::string& text);
    // The colour of an "r,g,b" text (decimal 0...255 parts); none unless it has exactly three
    // parts. A part that is not a number reads as 0, so the tag still shows.
    static std::optional<UIColor> tagColor(const std::string& text);

    static constexpr const char* interfaceName = "MMProductTableViewCell";
    static void registerInterface();
};

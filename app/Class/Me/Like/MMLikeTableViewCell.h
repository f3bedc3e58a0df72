#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"

class UIButton;
class UILabel;

// A favourite of the favourites list: the goods picture, title, area and server, price and status;
// goods no longer shown for sale are drawn in light grey. Built by the interface file
// "MMLikeTableViewCell" (also its reuse identifier).
class MMLikeTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMLikeTableViewCell";

    explicit MMLikeTableViewCell(const CGRect& frame = CGRectZero);
    static void registerInterface();

    std::weak_ptr<UILabel> ptitleLabel;
    std::weak_ptr<UIButton> iconButton;
    std::weak_ptr<UILabel> areaLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UILabel> statusLabel;
    JSON model = JSON::null();

    // Shows `model`; nothing for a null model.
    virtual void configure();
    // The light grey of goods no longer shown for sale.
    virtual void dimLabels();
    // The price's orange.
    static UIColor priceColor();

    void prepareForReuse() override;

private:
    void restoreColours();
};

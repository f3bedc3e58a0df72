#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"

class UILabel;

// A retail offer at the top of the goods list: a fixed title, the exchange rate and the stock.
// Built by the interface file "MMProductShopTableViewCell".
class MMProductShopTableViewCell : public UITableViewCell {
public:
    explicit MMProductShopTableViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UILabel> saleLabel;

    const JSON& model() const { return model_; }
    // Fills the labels at once; a null row changes nothing.
    void setModel(const JSON& model);

    // "0.50元=1个" when "itemScale" is not 0 (yuan per unit), else "1元=12.00个" (units per yuan).
    static std::string rateText(const JSON& row);

    static constexpr const char* interfaceName = "MMProductShopTableViewCell";
    static constexpr const char* fixedTitle = "商城直购";
    static void registerInterface();

private:
    JSON model_ = JSON::null();
};

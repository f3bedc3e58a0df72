#include "app/Class/Buy/MMProductShopTableViewCell.h"

#include <cstdio>

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMProductShopTableViewCell::MMProductShopTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

std::string MMProductShopTableViewCell::rateText(const JSON& row)
{
    char rate[64];
    std::snprintf(rate, sizeof rate, "%.2f", static_cast<double>(row["scale"].floatValue()));
    const std::string unit = row["unitText"].stringValue();
    if (row["itemScale"].intValue() != 0)
        return std::string(rate) + "元=1" + unit;
    return "1元=" + std::string(rate) + unit;
}

void MMProductShopTableViewCell::setModel(const JSON& model)
{
    model_ = model;
    if (model_.isNull())
        return;
    if (auto price = priceLabel.lock())
        price->setText(rateText(model_));
    if (auto sale = saleLabel.lock())
        sale->setText("库存" + model_["maxNumber"].stringValue() + model_["unitText"].stringValue());
}

void MMProductShopTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMProductShopTableViewCell>(CGRect { 0, 0, 375, 75 });
        cell->setReuseIdentifier(interfaceName);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        auto content = cell->contentView();
        content->setBackgroundColor(UIColor::white());
        auto title = UILabel::create();
        title->setText(fixedTitle);
        title->setFont(UIFont::systemFont(16));
        title->setTextColor(kTextDarkColor());
        auto price = UILabel::create();
        price->setFont(UIFont::systemFont(14));
        price->setTextColor(kThemeBlueColor());
        auto sale = UILabel::create();
        sale->setFont(UIFont::systemFont(12));
        sale->setTextColor(kTextLightColor());
        for (const auto& label : { title, price, sale })
            content->addSubview(label);
        makeConstraints(title, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.top.equalToSuperview().offset(12);
        });
        makeConstraints(price, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.bottom.equalToSuperview().offset(-12);
        });
        makeConstraints(sale, [](ConstraintMaker& make) {
            make.right.equalToSuperview().offset(-15);
            make.bottom.equalToSuperview().offset(-12);
        });
        cell->titleLabel = title;
        cell->priceLabel = price;
        cell->saleLabel = sale;
        return InterfaceRegistry::Objects { cell };
    });
}

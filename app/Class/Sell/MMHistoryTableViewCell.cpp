#include "app/Class/Sell/MMHistoryTableViewCell.h"

#include "app/Class/Buy/ServerPicture.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

std::shared_ptr<UILabel> makeLabel(UIView& parent, CGFloat fontSize, const UIColor& color)
{
    auto label = UILabel::create();
    label->setFont(UIFont::systemFont(fontSize));
    label->setTextColor(color);
    parent.addSubview(label);
    return label;
}

} // namespace

MMHistoryTableViewCell::MMHistoryTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMHistoryTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMHistoryTableViewCell>(CGRect { 0, 0, 375, 70 });
        cell->setReuseIdentifier(interfaceName);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        auto content = cell->contentView();
        content->setBackgroundColor(UIColor::white());

        auto image = UIImageView::create();
        content->addSubview(image);
        makeConstraints(image, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.centerY.equalToSuperview();
            make.size.equalTo(CGSize { 45, 45 });
        });
        auto name = makeLabel(*content, 15, kTextDarkColor());
        auto type = makeLabel(*content, 13, kTextMediumColor());
        auto area = makeLabel(*content, 13, kTextLightColor());
        auto server = makeLabel(*content, 13, kTextLightColor());
        makeConstraints(name, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(*image)).offset(12);
            make.top.equalToSuperview().offset(14);
        });
        makeConstraints(type, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(*name)).offset(10);
            make.centerY.equalTo(centerYOf(*name));
            make.right.lessThanOrEqualToSuperview().offset(-15);
        });
        makeConstraints(area, [&](ConstraintMaker& make) {
            make.left.equalTo(leftOf(*name));
            make.bottom.equalToSuperview().offset(-14);
        });
        makeConstraints(server, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(*area)).offset(10);
            make.centerY.equalTo(centerYOf(*area));
            make.right.lessThanOrEqualToSuperview().offset(-15);
        });
        cell->gameImageView = image;
        cell->gameNameLabel = name;
        cell->gameTypeLabel = type;
        cell->gameAreaLabel = area;
        cell->gameServiceLabel = server;
        return InterfaceRegistry::Objects { cell };
    });
}

void MMHistoryTableViewCell::awakeFromNib()
{
    UITableViewCell::awakeFromNib();
    if (auto image = gameImageView.lock()) {
        image->layer().setCornerRadius(5);
        image->setClipsToBounds(true);
    }
}

void MMHistoryTableViewCell::setModel(const JSON& model)
{
    model_ = model;
    const auto show = [](const std::weak_ptr<UILabel>& label, const JSON& text) {
        if (auto shown = label.lock())
            shown->setText(text.stringValue());
    };
    show(gameNameLabel, model_["gameName"]);
    show(gameAreaLabel, model_["areaname"]);
    show(gameTypeLabel, model_["commodityName"]);
    show(gameServiceLabel, model_["servername"]);
    if (auto image = gameImageView.lock())
        showServerPicture(*image, model_["images"].stringValue());
}

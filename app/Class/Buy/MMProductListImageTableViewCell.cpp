#include "app/Class/Buy/MMProductListImageTableViewCell.h"

#include "app/Class/Buy/MMProductListImageCollectionView.h"
#include "app/Class/Buy/MMProductListImageCollectionViewLayout.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

void MMProductListImageTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMProductListImageTableViewCell>(CGRect { 0, 0, kScreenWidth(), kScreenHeight() });
        cell->setReuseIdentifier(interfaceName);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        cell->setBackgroundColor(UIColor::black());
        auto content = cell->contentView();
        auto strip = UIView::make<MMProductListImageCollectionView>(CGRectZero,
            MMProductListImageCollectionViewLayout::create());
        strip->setBackgroundColor(UIColor::black());
        strip->setPagingEnabled(true);
        strip->setBounces(false);
        strip->setShowsHorizontalScrollIndicator(false);
        auto title = UILabel::create();
        title->setFont(UIFont::systemFont(15));
        title->setTextColor(UIColor::white());
        title->setNumberOfLines(2);
        auto price = UILabel::create();
        price->setFont(UIFont::boldSystemFont(17));
        price->setTextColor(kThemeBlueColor());
        auto detail = UIButton::create();
        detail->setTitle("查看详情", UIControlState::Normal);
        detail->setTitleColor(UIColor::white(), UIControlState::Normal);
        detail->titleLabel()->setFont(UIFont::systemFont(14));
        detail->setBackgroundColor(kThemeBlueColor());
        detail->layer().setCornerRadius(3);
        for (const auto& view : std::vector<std::shared_ptr<UIView>> { strip, title, price, detail })
            content->addSubview(view);
        makeConstraints(strip, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
        makeConstraints(detail, [](ConstraintMaker& make) {
            make.right.equalToSuperview().offset(-15);
            make.bottom.equalToSuperview().offset(-40);
            make.size.equalTo(CGSize { 90, 34 });
        });
        makeConstraints(price, [&](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.centerY.equalTo(centerYOf(detail));
        });
        makeConstraints(title, [&](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.right.equalToSuperview().offset(-15);
            make.bottom.equalTo(topOf(detail)).offset(-12);
        });
        detail->addTarget(UIControlEvents::TouchUpInside, [weakCell = std::weak_ptr<MMProductListImageTableViewCell>(cell)](
                                                               UIControl& sender) {
            auto strong = weakCell.lock();
            auto button = dynamic_cast<UIButton*>(&sender);
            if (strong && button)
                strong->pushDetailClick(*button);
        });
        cell->collectionView = strip;
        cell->titleLabel = title;
        cell->priceLabel = price;
        cell->detailButton = detail;
        return InterfaceRegistry::Objects { cell };
    });
}

MMProductListImageTableViewCell::MMProductListImageTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMProductListImageTableViewCell::pushDetailClick(const UIButton&)
{
    if (callBack)
        callBack();
}

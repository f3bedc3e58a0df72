#include "app/Class/Buy/MMAccountDetailFooterView.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// The row of controls; on screens with a home indicator the bar is taller and the rest stays white.
constexpr CGFloat rowHeight = 45;

} // namespace

MMAccountDetailFooterView::MMAccountDetailFooterView(const CGRect& frame)
    : UIView(frame)
{
}

void MMAccountDetailFooterView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto bar = UIView::make<MMAccountDetailFooterView>(CGRect { 0, 0, 375, rowHeight });
        bar->setBackgroundColor(UIColor::white());
        auto line = UIView::create();
        line->setBackgroundColor(kSeparatorGrayColor());
        auto favorite = UIButton::create();
        favorite->titleLabel()->setFont(UIFont::systemFont(10));
        auto price = UILabel::create();
        price->setFont(UIFont::boldSystemFont(18));
        price->setTextColor(kThemeBlueColor());
        auto buy = UIButton::create();
        buy->setTitle("立即购买", UIControlState::Normal);
        buy->setTitleColor(UIColor::white(), UIControlState::Normal);
        buy->titleLabel()->setFont(UIFont::systemFont(15));
        buy->setBackgroundColor(kThemeBlueColor());
        for (const auto& view : std::vector<std::shared_ptr<UIView>> { line, favorite, price, buy })
            bar->addSubview(view);
        makeConstraints(line, [](ConstraintMaker& make) {
            make.horizontalEdges.equalToSuperview();
            make.top.equalToSuperview();
            make.height.equalTo(0.5);
        });
        makeConstraints(favorite, [](ConstraintMaker& make) {
            make.left.equalToSuperview();
            make.top.equalToSuperview();
            make.size.equalTo(MMAccountDetailFooterView::favoriteButtonSize);
        });
        makeConstraints(buy, [](ConstraintMaker& make) {
            make.right.equalToSuperview();
            make.top.equalToSuperview();
            make.size.equalTo(CGSize { 130, rowHeight });
        });
        makeConstraints(price, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(favorite)).offset(10);
            make.right.equalTo(leftOf(buy)).offset(-10);
            make.top.equalToSuperview();
            make.height.equalTo(rowHeight);
        });
        bar->linkeButton = favorite;
        bar->moneyLabel = price;
        bar->buyButton = buy;
        return InterfaceRegistry::Objects { bar };
    });
}

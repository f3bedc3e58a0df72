#include "app/Class/Buy/ProductDetailScreen.h"

#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat shortFooterHeight = 45;
constexpr CGFloat tallFooterHeight = 79;

} // namespace

CGFloat ProductDetailScreen::footerHeight()
{
    return kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? tallFooterHeight : shortFooterHeight;
}

void ProductDetailScreen::setupRightButton()
{
    // The navigation bar places custom views by their frame.
    rightButton = UIButton::create(CGRect { 0, 0, 30, 44 });
    rightButton->setImage(UIImage::named("right_Menu"), UIControlState::Normal);
    rightButton->setImage(UIImage::named("right_Menu"), UIControlState::Highlighted);
    navigationItem()->setRightBarButtonItem(UIBarButtonItem::createWithCustomView(rightButton));
}

void ProductDetailScreen::setupNoBuyView()
{
    noBuy = UIView::create();
    noBuy->setBackgroundColor(UIColor::fromRGB255(187, 187, 187));
    noBuy->setHidden(true);
    view()->addSubview(noBuy);
    makeConstraints(noBuy, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(noBuyHeight);
    });
    noBuyTitle = UILabel::create();
    noBuyTitle->setTextColor(UIColor::white());
    noBuyTitle->setFont(UIFont::systemFont(15));
    noBuyTitle->setTextAlignment(NSTextAlignment::Center);
    noBuy->addSubview(noBuyTitle);
    makeConstraints(noBuyTitle, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}

void ProductDetailScreen::addBottomBar(const std::shared_ptr<UIView>& bar)
{
    view()->addSubview(bar);
    makeConstraints(bar, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(footerHeight());
    });
}

void ProductDetailScreen::addNoDataView(const std::shared_ptr<MMNoDataView>& empty)
{
    nodataView = empty;
    view()->addSubview(empty);
    makeConstraints(empty, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    empty->setHidden(true);
}

void ProductDetailScreen::showBuyable()
{
    if (noBuy)
        noBuy->setHidden(true);
    if (auto bar = bottomBar())
        bar->setHidden(false);
}

void ProductDetailScreen::showNotBuyable(const std::string& text)
{
    if (noBuy)
        noBuy->setHidden(false);
    if (auto bar = bottomBar())
        bar->setHidden(true);
    if (noBuyTitle)
        noBuyTitle->setText(text);
}

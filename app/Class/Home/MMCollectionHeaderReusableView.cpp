#include "app/Class/Home/MMCollectionHeaderReusableView.h"

#include "app/Class/Buy/BuyTabAccess.h"
#include "app/Class/Buy/MMBuyOptionsViewController.h"
#include "app/Class/Buy/ServerPicture.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/MMPageControlView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIStackView.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

constexpr CGFloat carouselAspect = 165.0 / 375.0;
constexpr CGFloat headingHeight = 40;

// The "热门游戏" heading under the icon row, with the "更多" button that opens the buy tab.
std::shared_ptr<UIButton> addHeading(UIView& header)
{
    auto heading = UIView::create();
    heading->setBackgroundColor(UIColor::white());
    header.addSubview(heading);
    makeConstraints(heading, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(headingHeight);
    });
    auto mark = UIView::create();
    mark->setBackgroundColor(kThemeBlueColor());
    heading->addSubview(mark);
    makeConstraints(mark, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { 3, 16 });
    });
    auto title = UILabel::create();
    title->setText("热门游戏");
    title->setFont(UIFont::boldSystemFont(16));
    title->setTextColor(kTextDarkColor());
    heading->addSubview(title);
    makeConstraints(title, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*mark)).offset(8);
        make.centerY.equalToSuperview();
    });
    auto more = UIButton::create();
    more->setTitle(std::string("更多 >"), UIControlState::Normal);
    more->setTitleColor(kTextLightColor(), UIControlState::Normal);
    more->titleLabel()->setFont(UIFont::systemFont(14));
    heading->addSubview(more);
    makeConstraints(more, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-15);
        make.centerY.equalToSuperview();
        make.height.equalTo(headingHeight);
    });
    return more;
}

} // namespace

MMCollectionHeaderReusableView::MMCollectionHeaderReusableView(const CGRect& frame)
    : UICollectionReusableView(frame)
{
}

void MMCollectionHeaderReusableView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        const CGFloat width = kScreenWidth();
        auto header = UIView::make<MMCollectionHeaderReusableView>(
            CGRect { 0, 0, width, width * carouselAspect + 150 });
        header->setReuseIdentifier(interfaceName);
        header->setBackgroundColor(kBackgroundGrayColor());

        auto carousel = MMCarouselView::createFromInterface();
        header->addSubview(carousel);
        makeConstraints(carousel, [](ConstraintMaker& make) {
            make.left.equalToSuperview();
            make.right.equalToSuperview();
            make.top.equalToSuperview();
            make.height.equalTo(kScreenWidth() * carouselAspect);
        });
        auto icons = UIStackView::create();
        icons->setAxis(UILayoutConstraintAxis::Horizontal);
        icons->setDistribution(UIStackViewDistribution::FillEqually);
        icons->setBackgroundColor(UIColor::white());
        header->addSubview(icons);
        std::shared_ptr<NSLayoutConstraint> height;
        makeConstraints(icons, [&](ConstraintMaker& make) {
            make.left.equalToSuperview();
            make.right.equalToSuperview();
            make.top.equalTo(bottomOf(*carousel));
            height = make.height.equalTo(iconRowHeight).constraint();
        });
        auto more = addHeading(*header);
        std::weak_ptr<MMCollectionHeaderReusableView> weakHeader = header;
        more->addTarget(UIControlEvents::TouchUpInside, [weakHeader] {
            if (auto shown = weakHeader.lock())
                shown->buttonClick();
        });
        header->carouselView = carousel;
        header->stackView = icons;
        header->stackViewHeight = height;
        return InterfaceRegistry::Objects { header };
    });
}

void MMCollectionHeaderReusableView::awakeFromNib()
{
    UICollectionReusableView::awakeFromNib();
    if (auto carousel = carouselView.lock())
        carousel->delegate = std::static_pointer_cast<MMCollectionHeaderReusableView>(sharedView());
}

void MMCollectionHeaderReusableView::carouselViewDidSelectItemAtIndexPath(MMCarouselView&, int index)
{
    if (callBackToProductList)
        callBackToProductList(index);
}

void MMCollectionHeaderReusableView::setTypes(const std::optional<JSON>& types)
{
    types_ = types;
    buildIconButtons();
}

void MMCollectionHeaderReusableView::buildIconButtons()
{
    auto icons = stackView.lock();
    if (!types_ || !icons)
        return;
    // A new list builds the row again, so that each icon shows the row its taps report.
    if (builtTypes_ && *builtTypes_ == *types_)
        return;
    for (const auto& old : std::vector<std::shared_ptr<UIView>>(icons->arrangedSubviews())) {
        icons->removeArrangedSubview(old.get());
        old->removeFromSuperview();
    }
    builtTypes_ = types_;
    const std::vector<JSON> rows = types_->arrayValue();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const JSON& row = rows[index];
        icons->addArrangedSubview(makeIconButton(row["advertisementName"].stringValue(),
            row["advertisementUrl"].stringValue(), static_cast<int>(index)));
    }
}

std::shared_ptr<UIButton> MMCollectionHeaderReusableView::makeIconButton(const std::string& name,
    const std::string& url, int index)
{
    auto button = UIButton::create();
    button->setTag(index);
    auto image = UIImageView::create();
    image->setUserInteractionEnabled(false);
    button->addSubview(image);
    makeConstraints(image, [](ConstraintMaker& make) {
        make.size.equalTo(CGSize { iconSide, iconSide });
        make.centerX.equalToSuperview();
        make.top.equalToSuperview().offset(10);
    });
    showServerPicture(*image, url);
    auto label = UILabel::create();
    label->setFont(UIFont::systemFont(14));
    label->setTextColor(kTextDarkColor());
    label->setText(name);
    label->setTextAlignment(NSTextAlignment::Center);
    label->setUserInteractionEnabled(false);
    button->addSubview(label);
    makeConstraints(label, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview().offset(-10);
        make.height.equalTo(20);
    });
    std::weak_ptr<MMCollectionHeaderReusableView> weakSelf
        = std::static_pointer_cast<MMCollectionHeaderReusableView>(sharedView());
    button->addTarget(UIControlEvents::TouchUpInside, [weakSelf](UIControl& sender) {
        if (auto self = weakSelf.lock())
            self->categoryButtonClick(static_cast<const UIButton&>(sender));
    });
    return button;
}

void MMCollectionHeaderReusableView::categoryButtonClick(const UIButton& sender)
{
    if (callBack && types_)
        callBack((*types_)[sender.tag()]);
}

void MMCollectionHeaderReusableView::buttonClick()
{
    const auto buyTab = BuyTabAccess::reachable();
    if (!buyTab)
        return;
    if (buyTab->screen->pageControl)
        buyTab->screen->pageControl->selectIndex(0);
    buyTab->select();
}

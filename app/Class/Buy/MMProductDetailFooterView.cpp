/*
 * Builds the goods detail's bottom bar in code and registers it under the footer's interface name,
 * so each load yields a fresh bar with its controls laid out and stored in the outlets. Left to
 * right sit the 60-point cart button, the points-buy block at kzuanWidth, then add to cart and buy
 * now sharing the rest equally; a hairline runs along the top and a hidden count badge overlays
 * the cart. The bar itself sets no count or price text and attaches no actions.
 */
#include "app/Class/Buy/MMProductDetailFooterView.h"

#include "app/Expand/ButtonHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

// The row of controls; on screens with a home indicator the bar is taller and the rest stays white.
constexpr CGFloat rowHeight = 45;
// The cart button's width; the badge is placed relative to the cart's centre.
constexpr CGFloat cartWidth = 60;
// Badge height and minimum width, so a single digit gives a 14-point circle once the corners are
// rounded to 7.
constexpr CGFloat badgeSize = 14;

// Action buttons have a white 15-point title on a solid colour; their widths come from the
// constraints.
std::shared_ptr<UIButton> makeActionButton(const std::string& title, const UIColor& color)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(UIColor::white(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(15));
    button->setBackgroundColor(color);
    return button;
}

} // namespace

MMProductDetailFooterView::MMProductDetailFooterView(const CGRect& frame)
    : UIView(frame)
{
}

void MMProductDetailFooterView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        // 375 is only the starting width; pinning the buy button's right edge to the bar makes the
        // buttons follow the bar's real width.
        auto bar = UIView::make<MMProductDetailFooterView>(CGRect { 0, 0, 375, rowHeight });
        bar->setBackgroundColor(UIColor::white());
        auto line = UIView::create();
        line->setBackgroundColor(kSeparatorGrayColor());

        auto cart = UIButton::create();
        cart->setImage(UIImage::named("car"), UIControlState::Normal);
        cart->setTitle("购物车", UIControlState::Normal);
        cart->setTitleColor(kTextMediumColor(), UIControlState::Normal);
        cart->titleLabel()->setFont(UIFont::systemFont(10));
        // The badge starts hidden and ignores touches, so taps on it still reach the cart button
        // beneath.
        auto badge = UIView::create();
        badge->setBackgroundColor(UIColor::fromRGB255(229, 83, 61));
        badge->setHidden(true);
        badge->setUserInteractionEnabled(false);
        auto count = UILabel::create();
        count->setTextColor(UIColor::white());
        count->setFont(UIFont::systemFont(9));
        count->setTextAlignment(NSTextAlignment::Center);
        badge->addSubview(count);

        // Clipping hides the price and caption when the width constraint is set to 0.
        auto kzuan = UIView::create();
        kzuan->setClipsToBounds(true);
        kzuan->setBackgroundColor(UIColor::fromRGB255(255, 170, 40));
        auto kzuanPrice = UILabel::create();
        kzuanPrice->setTextColor(UIColor::white());
        kzuanPrice->setFont(UIFont::boldSystemFont(13));
        kzuanPrice->setTextAlignment(NSTextAlignment::Center);
        auto kzuanCaption = UILabel::create();
        kzuanCaption->setText("K钻购买");
        kzuanCaption->setTextColor(UIColor::white());
        kzuanCaption->setFont(UIFont::systemFont(10));
        kzuanCaption->setTextAlignment(NSTextAlignment::Center);
        auto kzuanBuy = UIButton::create();
        // The buy button is added last so it covers the labels and takes the block's taps.
        for (const auto& view : std::vector<std::shared_ptr<UIView>> { kzuanPrice, kzuanCaption, kzuanBuy })
            kzuan->addSubview(view);

        auto addCar = makeActionButton("加入购物车", UIColor::fromRGB255(255, 140, 0));
        auto buy = makeActionButton("立即购买", kThemeBlueColor());
        // The badge is added last so it draws above the cart button.
        for (const auto& view : std::vector<std::shared_ptr<UIView>> { line, cart, kzuan, addCar, buy, badge })
            bar->addSubview(view);

        makeConstraints(line, [](ConstraintMaker& make) {
            make.horizontalEdges.equalToSuperview();
            make.top.equalToSuperview();
            make.height.equalTo(0.5);
        });
        makeConstraints(cart, [](ConstraintMaker& make) {
            make.left.equalToSuperview();
            make.top.equalToSuperview();
            make.size.equalTo(CGSize { cartWidth, rowHeight });
        });
        makeConstraints(badge, [&](ConstraintMaker& make) {
            // Centred 10 points right of the cart's middle (60 / 2 + 10 = 40 from its left), 3
            // below the bar's top.
            make.centerX.equalTo(leftOf(cart)).offset(cartWidth / 2 + 10);
            make.top.equalToSuperview().offset(3);
            make.height.equalTo(badgeSize);
            // Fixed height with a minimum width: the count's 3-point padding on each side widens
            // the badge for longer text.
            make.width.greaterThanOrEqualTo(badgeSize);
        });
        makeConstraints(count, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(3);
            make.right.equalToSuperview().offset(-3);
            make.centerY.equalToSuperview();
        });
        std::shared_ptr<NSLayoutConstraint> kzuanWidthConstraint;
        makeConstraints(kzuan, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(cart));
            make.top.equalToSuperview();
            make.height.equalTo(rowHeight);
            // The width constraint is handed out so the block can be narrowed; at 0 the add and
            // buy buttons take its space.
            kzuanWidthConstraint = make.width.equalTo(kzuanWidth).constraint();
        });
        // Price 5 from the top and 18 tall, caption 2 below it and 14 tall: 39 of the bar's 45
        // points.
        makeConstraints(kzuanPrice, [](ConstraintMaker& make) {
            make.horizontalEdges.equalToSuperview();
            make.top.equalToSuperview().offset(5);
            make.height.equalTo(18);
        });
        makeConstraints(kzuanCaption, [&](ConstraintMaker& make) {
            make.horizontalEdges.equalToSuperview();
            make.top.equalTo(bottomOf(kzuanPrice)).offset(2);
            make.height.equalTo(14);
        });
        makeConstraints(kzuanBuy, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
        makeConstraints(addCar, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(kzuan));
            make.top.equalToSuperview();
            make.height.equalTo(rowHeight);
        });
        makeConstraints(buy, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(addCar));
            make.right.equalToSuperview();
            make.top.equalToSuperview();
            make.height.equalTo(rowHeight);
            // Equal widths split what is left: on a 375 bar, 375 − 60 − 80 = 235 gives 117.5 each,
            // or 157.5 each with the points block at 0.
            make.width.equalTo(addCar);
        });
        // Called after the constraints, with the same 60 by 45 size the cart is constrained to.
        layoutImageAboveTitle(*cart, { cartWidth, rowHeight }, 4);

        // Outlets are weak; the bar's subviews keep the controls alive.
        bar->kzuanBackView = kzuan;
        bar->kzuanBackViewWidth = kzuanWidthConstraint;
        bar->redAlertBackView = badge;
        bar->redAlertLabel = count;
        bar->goShopCarButton = cart;
        bar->kzuanNumberLabel = kzuanPrice;
        bar->kzuanBuyButton = kzuanBuy;
        bar->addCarButton = addCar;
        bar->buyButton = buy;
        return InterfaceRegistry::Objects { bar };
    });
}

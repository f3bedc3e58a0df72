/*
 * Builds the order route's table header in code and registers that builder under the header's
 * interface name. The header is a grey view with a white panel holding two caption-and-value
 * lines: the order number on top and a two-line goods title below. The builder stores the value
 * labels in the header's weak outlets and returns the header as its only object, which the view
 * controller loads and the view model writes into.
 */
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableHeaderView.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Values start 85 points from the left, so they line up past the captions that start at 15.
constexpr CGFloat valueLeft = 85;

// A caption at `top` and the label of its value beside it.
std::shared_ptr<UILabel> addLine(UIView& panel, CGFloat top, const char* caption)
{
    auto name = addLabel(panel, 14, kTextLightColor());
    name->setText(caption);
    auto value = addLabel(panel, 14, kTextDarkColor());
    makeConstraints(name, [top](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(top);
        make.left.equalToSuperview().offset(15);
    });
    makeConstraints(value, [top](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(top);
        make.left.equalToSuperview().offset(valueLeft);
        // The value may end at most 15 points from the right edge, so long text stays inside the
        // panel.
        make.right.lessThanOrEqualToSuperview().offset(-15);
    });
    return value;
}

InterfaceRegistry::Objects buildHeader()
{
    // 111 points high, with the panel's bottom 10 points up so a grey gap shows below it.
    auto header = UIView::make<KSMMOrderRouteTableHeaderView>(CGRect { 0, 0, 375, 111 });
    header->setBackgroundColor(kBackgroundGrayColor());
    auto panel = UIView::create();
    panel->setBackgroundColor(UIColor::white());
    header->addSubview(panel);
    makeConstraints(panel, [](ConstraintMaker& make) {
        make.attributes({ NSLayoutAttribute::Top, NSLayoutAttribute::Left, NSLayoutAttribute::Right }).equalToSuperview();
        make.bottom.equalToSuperview().offset(-10);
    });
    header->OrderNoLabel = addLine(*panel, 15, "订单编号：");
    auto title = addLine(*panel, 45, "商品名称：");
    // The title takes up to two lines in a smaller font, at y 45 below the number at y 15.
    title->setNumberOfLines(2);
    title->setFont(UIFont::systemFont(13));
    header->titleLabel = title;
    return { header };
}

} // namespace

KSMMOrderRouteTableHeaderView::KSMMOrderRouteTableHeaderView(const CGRect& frame)
    : UIView(frame)
{
}

void KSMMOrderRouteTableHeaderView::registerInterface()
{
    // The builder ignores the owner passed to it.
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) { return buildHeader(); });
}

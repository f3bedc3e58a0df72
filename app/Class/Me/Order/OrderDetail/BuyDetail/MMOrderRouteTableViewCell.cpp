/*
 * Builds the route row in code: an arrow at the right, a blue step label, and a smaller grey time
 * label beneath the step. Both labels are stored in the cell's weak fields for the table to fill.
 * Registration hands this builder to the interface registry under the cell's interface name.
 */
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderRouteTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

InterfaceRegistry::Objects buildRouteRow()
{
    // The 62-point frame matches the height the table gives the route row.
    auto cell = UIView::make<MMOrderRouteTableViewCell>(CGRect { 0, 0, 375, 62 });
    cell->setReuseIdentifier(MMOrderRouteTableViewCell::interfaceName);
    auto content = cell->contentView();
    content->setBackgroundColor(UIColor::white());
    auto arrow = UIImageView::create();
    arrow->setImage(UIImage::named("push_arrow"));
    arrow->setContentMode(UIViewContentMode::ScaleAspectFit);
    content->addSubview(arrow);
    auto step = addLabel(*content, 14, kThemeBlueColor());
    auto time = addLabel(*content, 12, kTextLightColor());
    makeConstraints(arrow, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-15);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { 8, 14 });
    });
    makeConstraints(step, [&](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(12);
        make.left.equalToSuperview().offset(15);
        // The step text ends at least 10 points before the arrow, so a long step never runs under
        // it.
        make.right.lessThanOrEqualTo(leftOf(arrow)).offset(-10);
    });
    makeConstraints(time, [&](ConstraintMaker& make) {
        // The time sits 6 points under the step, so its position follows the step label's height.
        make.top.equalTo(bottomOf(step)).offset(6);
        make.left.equalToSuperview().offset(15);
    });
    cell->titleLabel = step;
    cell->contentLabel = time;
    return { cell };
}

} // namespace

MMOrderRouteTableViewCell::MMOrderRouteTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMOrderRouteTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) { return buildRouteRow(); });
}

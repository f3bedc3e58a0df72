// The interface file "MMReleaseTableViewCell": the listing card's layout and outlets.
#include "app/Class/Me/Release/View/MMReleaseTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Left and right inset shared by the tag, the picture, the hairlines and the button strip.
constexpr CGFloat margin = 15;
constexpr CGFloat pictureSide = 80;

// A half-point grey line from the margin to the right edge, `top` points below the content's top;
// the lines at 36 and 136 split the header, the body and the button strip.
std::shared_ptr<UIView> addHairline(UIView& content, CGFloat top)
{
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    content.addSubview(line);
    makeConstraints(line, [top](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.right.equalToSuperview();
        make.top.equalToSuperview().offset(top);
        make.height.equalTo(0.5);
    });
    return line;
}

InterfaceRegistry::Objects buildCell(const std::shared_ptr<UIResponder>&)
{
    // Only a starting frame of 375 by rowHeight; the constraints below place every subview.
    auto cell = UIView::make<MMReleaseTableViewCell>(CGRect { 0, 0, 375, MMReleaseTableViewCell::rowHeight });
    cell->setReuseIdentifier(MMReleaseTableViewCell::interfaceName);
    // Tapping the card gives no highlight.
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    auto& content = *cell->contentView();
    content.setBackgroundColor(UIColor::white());

    // The business-type tag: a 32 by 16 bordered, rounded label at the top left.
    auto tag = addLabel(content, 11, kThemeBlueColor());
    tag->setTextAlignment(NSTextAlignment::Center);
    tag->layer().setBorderWidth(0.5);
    tag->layer().setBorderColor(kThemeBlueColor());
    tag->layer().setCornerRadius(3);
    tag->layer().setMasksToBounds(true);
    auto title = addLabel(content, 14, kTextDarkColor());
    auto status = addLabel(content, 13, kExpenseOrangeColor());
    status->setTextAlignment(NSTextAlignment::Right);
    addHairline(content, 36);
    auto picture = UIImageView::create(UIImage::named("placeholder"));
    picture->setContentMode(UIViewContentMode::ScaleAspectFill);
    picture->setClipsToBounds(true);
    content.addSubview(picture);
    // The check starts hidden and is shown by other code.
    auto check = UIImageView::create(UIImage::named("wxz"));
    check->setHidden(true);
    content.addSubview(check);
    auto money = addLabel(content, 16, kExpenseOrangeColor());
    money->setFont(UIFont::boldSystemFont(16));
    auto place = addLabel(content, 13, kTextMediumColor());
    auto number = addLabel(content, 13, kTextLightColor());
    // The second hairline at 136; the strip starts one point below it and runs to the cell's
    // bottom, which at rowHeight 190 leaves the buttons 53 points.
    addHairline(content, 136);
    auto strip = UIView::create();
    content.addSubview(strip);

    makeConstraints(tag, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.top.equalToSuperview().offset(10);
        make.size.equalTo(CGSize { 32, 16 });
    });
    // The status is a fixed 80 wide at the right, and the title fills the space between the tag
    // and the status with 6-point gaps on both sides.
    makeConstraints(status, [&](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-margin);
        make.centerY.equalTo(centerYOf(*tag));
        make.width.equalTo(80);
    });
    makeConstraints(title, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*tag)).offset(6);
        make.centerY.equalTo(centerYOf(*tag));
        make.right.equalTo(leftOf(*status)).offset(-6);
    });
    makeConstraints(picture, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        // Starts at 46, below the first hairline at 36; at 80 square it ends at 126, above the
        // second hairline at 136.
        make.top.equalToSuperview().offset(46);
        make.size.equalTo(CGSize { pictureSide, pictureSide });
    });
    makeConstraints(check, [&](ConstraintMaker& make) {
        make.left.equalTo(leftOf(*picture)).offset(4);
        make.top.equalTo(topOf(*picture)).offset(4);
        make.size.equalTo(CGSize { 20, 20 });
    });
    // Price, place and piece count stack down the right of the picture, each pinned to the right
    // margin.
    makeConstraints(money, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*picture)).offset(10);
        make.top.equalTo(topOf(*picture)).offset(2);
        make.right.equalToSuperview().offset(-margin);
    });
    makeConstraints(place, [&](ConstraintMaker& make) {
        make.left.equalTo(leftOf(*money));
        make.top.equalTo(bottomOf(*money)).offset(10);
        make.right.equalToSuperview().offset(-margin);
    });
    makeConstraints(number, [&](ConstraintMaker& make) {
        make.left.equalTo(leftOf(*money));
        make.top.equalTo(bottomOf(*place)).offset(8);
        make.right.equalToSuperview().offset(-margin);
    });
    makeConstraints(strip, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.right.equalToSuperview().offset(-margin);
        make.top.equalToSuperview().offset(137);
        make.bottom.equalToSuperview();
    });

    // The outlets are weak; the cell's view tree keeps these views alive and the returned list
    // holds the cell.
    cell->goodTypeLabel = tag;
    cell->orderTitleLabel = title;
    cell->statusLabel = status;
    cell->goodImageView = picture;
    cell->chooseImage = check;
    cell->moneyLabel = money;
    cell->areaLabel = place;
    cell->numberLabel = number;
    cell->backView = strip;
    return { cell };
}

} // namespace

// Must run before anything loads the card by interfaceName, since the registry builds it with
// buildCell.
void MMReleaseTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildCell);
}

/*
 * Builds the route step cell in code and registers it under its interface name, which is also its
 * reuse identifier. The cell draws a timeline: a 16-point dot centred 30 points from the left,
 * with a 1-point line from the cell's top to the dot and another from the dot to the bottom, so
 * consecutive rows join into one line. Step text and time sit to the right. updateContent fills
 * the texts from model, markLatest recolours the newest step, and prepareForReuse undoes
 * markLatest and the table's line hiding before the next use.
 */
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/foundation/Date.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat timelineX = 30;
// The dot's top; in a 60-point row the dot spans y 12 to 28, so the upper line is 12 points long
// and the lower one 32.
constexpr CGFloat dotTop = 12;
constexpr CGFloat lineWidth = 1;
// Texts start 55 points from the left, clear of the dot's right edge at 38.
constexpr CGFloat textLeft = 55;

// addTime is parsed with the first pattern and shown with the second.
constexpr const char* serverTimePattern = "yyyy-MM-dd HH:mm:ss";
constexpr const char* shownTimePattern = "yyyy年MM月dd日 HH:mm:ss";

std::shared_ptr<UIView> addLine(UIView& content)
{
    auto line = UIView::create();
    line->setBackgroundColor(KSMMOrderRouteTableViewCell::lineColour());
    content.addSubview(line);
    return line;
}

InterfaceRegistry::Objects buildStep()
{
    auto cell = UIView::make<KSMMOrderRouteTableViewCell>(CGRect { 0, 0, 375, 60 });
    cell->setReuseIdentifier(KSMMOrderRouteTableViewCell::interfaceName);
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    auto content = cell->contentView();
    content->setBackgroundColor(UIColor::white());
    auto above = addLine(*content);
    auto below = addLine(*content);
    auto dot = UIView::create();
    dot->setBackgroundColor(KSMMOrderRouteTableViewCell::lineColour());
    content->addSubview(dot);
    makeConstraints(dot, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(dotTop);
        // The left edge is 30 minus half the dot, which is 22, so the dot's centre sits on the
        // timeline at x 30.
        make.left.equalToSuperview().offset(timelineX - KSMMOrderRouteTableViewCell::dotSide / 2);
        make.size.equalTo(CGSize { KSMMOrderRouteTableViewCell::dotSide, KSMMOrderRouteTableViewCell::dotSide });
    });
    // Both lines take the dot's centre x, so they stay on the timeline with the dot.
    makeConstraints(above, [&](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.bottom.equalTo(topOf(dot));
        make.centerX.equalTo(centerXOf(dot));
        make.width.equalTo(lineWidth);
    });
    makeConstraints(below, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(dot));
        make.bottom.equalToSuperview();
        make.centerX.equalTo(centerXOf(dot));
        make.width.equalTo(lineWidth);
    });
    auto step = addLabel(*content, 14, kTextDarkColor());
    auto time = addLabel(*content, 12, kTextMediumColor());
    makeConstraints(step, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(10);
        make.left.equalToSuperview().offset(textLeft);
        make.right.lessThanOrEqualToSuperview().offset(-15);
    });
    makeConstraints(time, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(step)).offset(6);
        make.left.equalToSuperview().offset(textLeft);
    });
    cell->topLine = above;
    cell->bottomLine = below;
    cell->centerView = dot;
    cell->titleLabel = step;
    cell->timeLabel = time;
    return { cell };
}

} // namespace

KSMMOrderRouteTableViewCell::KSMMOrderRouteTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void KSMMOrderRouteTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) { return buildStep(); });
}

UIColor KSMMOrderRouteTableViewCell::lineColour()
{
    // A light grey used for the lines and the ordinary dot.
    return UIColor::fromRGB255(229, 229, 229);
}

void KSMMOrderRouteTableViewCell::awakeFromNib()
{
    UITableViewCell::awakeFromNib();
    // A radius of half the side (8 on a 16-point dot) makes it a circle, and clipping keeps the
    // corners from showing.
    if (auto dot = centerView.lock()) {
        dot->setClipsToBounds(true);
        dot->layer().setCornerRadius(dotSide / 2);
    }
}

void KSMMOrderRouteTableViewCell::prepareForReuse()
{
    UITableViewCell::prepareForReuse();
    for (const auto& weakLine : { topLine, bottomLine })
        if (auto line = weakLine.lock())
            line->setHidden(false);
    // The bottom line and dot are reset to grey along with the texts' colours, so every reused
    // cell starts in the ordinary look.
    if (auto line = bottomLine.lock())
        line->setBackgroundColor(lineColour());
    if (auto dot = centerView.lock())
        dot->setBackgroundColor(lineColour());
    if (auto title = titleLabel.lock())
        title->setTextColor(kTextDarkColor());
    if (auto time = timeLabel.lock())
        time->setTextColor(kTextMediumColor());
}

void KSMMOrderRouteTableViewCell::markLatest()
{
    // The table calls this after updateContent, for row 0 only; hiding the top line makes the
    // timeline begin at the newest dot.
    if (auto line = topLine.lock())
        line->setHidden(true);
    if (auto dot = centerView.lock())
        dot->setBackgroundColor(kThemeBlueColor());
    if (auto title = titleLabel.lock())
        title->setTextColor(kThemeBlueColor());
    if (auto time = timeLabel.lock())
        time->setTextColor(kThemeBlueColor());
}

void KSMMOrderRouteTableViewCell::updateContent()
{
    if (auto title = titleLabel.lock())
        title->setText(model["contentText"].stringValue());
    const std::string added = model["addTime"].stringValue();
    // If addTime does not match the server pattern, parse gives nothing and the raw text is shown
    // instead.
    const auto moment = Date::parse(added, serverTimePattern);
    if (auto time = timeLabel.lock())
        time->setText(moment ? moment->format(shownTimePattern) : added);
}

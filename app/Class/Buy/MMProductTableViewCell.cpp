#include "app/Class/Buy/MMProductTableViewCell.h"

#include <algorithm>
#include <charconv>

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/foundation/Text.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

std::string replacingLineBreaks(std::string text)
{
    std::string result;
    for (char character : text) {
        if (character == '\n')
            result += "   ";
        else
            result += character;
    }
    return result;
}

double colourPart(std::string_view part)
{
    while (!part.empty() && part.front() == ' ')
        part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ')
        part.remove_suffix(1);
    double value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size())
        return 0;
    return std::clamp(value, 0.0, 255.0);
}

} // namespace

MMProductTableViewCell::MMProductTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMProductTableViewCell::configure()
{
    if (model.isNull())
        return;
    auto title = titleLabel.lock();
    auto exchange = priceLabel.lock();
    auto height = titleHeight.lock();
    if (auto stock = scaleLabel.lock())
        stock->setText("库存" + model["stock"].stringValue() + "件");
    if (auto money = moneyLabel.lock())
        money->setText("¥" + model["price"].stringValue());
    if (model["inputType"].boolValue()) {
        if (title) {
            TextAttributes attributes;
            attributes.font = UIFont::systemFont(16);
            attributes.foregroundColor = kTextDarkColor();
            attributes.paragraphStyle = NSParagraphStyle { .lineSpacing = 4 };
            title->setAttributedText(NSAttributedString(model["title"].stringValue(), attributes));
            title->setNumberOfLines(2);
        }
        if (height)
            height->setConstant(45);
        if (exchange)
            exchange->setHidden(true);
    } else {
        if (exchange) {
            exchange->setText(replacingLineBreaks(model["scale"].stringValue()));
            exchange->setHidden(false);
        }
        if (title) {
            title->setText(model["title"].stringValue());
            title->setNumberOfLines(0);
        }
        if (height)
            height->setConstant(18);
    }
    setupTags();
}

void MMProductTableViewCell::setupTags()
{
    auto strip = tagBackView.lock();
    auto height = tagBackHeight.lock();
    const auto icons = model["icons"].arrayValue();
    if (icons.empty()) {
        if (height)
            height->setConstant(5);
        if (strip)
            strip->setHidden(true);
        return;
    }
    if (height)
        height->setConstant(15);
    if (!strip)
        return;
    strip->setHidden(false);
    CGFloat offset = 0;
    for (const auto& icon : icons) {
        auto colour = tagColor(icon["color"].stringValue());
        if (!colour)
            continue;
        const std::string text = icon["disPlayName"].stringValue();
        const CGFloat width = tagWidth(text);
        auto tag = UILabel::create();
        tag->setClipsToBounds(true);
        tag->layer().setCornerRadius(3);
        tag->layer().setBorderWidth(1);
        tag->layer().setBorderColor(*colour);
        tag->setTextAlignment(NSTextAlignment::Center);
        tag->setText(text);
        tag->setFont(UIFont::systemFont(11));
        tag->setTextColor(*colour);
        strip->addSubview(tag);
        makeConstraints(tag, [offset, width](ConstraintMaker& make) {
            make.top.equalToSuperview();
            make.bottom.equalToSuperview();
            make.right.equalToSuperview().offset(offset);
            make.width.equalTo(width);
        });
        offset -= width + 2;
    }
}

void MMProductTableViewCell::prepareForReuse()
{
    UITableViewCell::prepareForReuse();
    if (auto strip = tagBackView.lock()) {
        const auto tags = strip->subviews();
        for (const auto& tag : tags)
            tag->removeFromSuperview();
    }
}

CGFloat MMProductTableViewCell::tagWidth(const std::string& text)
{
    return 11 * static_cast<CGFloat>(Text::characterCount(text)) + 4;
}

std::optional<UIColor> MMProductTableViewCell::tagColor(const std::string& text)
{
    std::vector<std::string_view> parts;
    std::string_view rest = text;
    while (true) {
        auto comma = rest.find(',');
        parts.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    if (parts.size() != 3)
        return std::nullopt;
    return rgbColor(colourPart(parts[0]) / 255, colourPart(parts[1]) / 255, colourPart(parts[2]) / 255);
}

void MMProductTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMProductTableViewCell>(CGRect { 0, 0, 375, 85 });
        cell->setReuseIdentifier(interfaceName);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        auto content = cell->contentView();
        content->setBackgroundColor(UIColor::white());
        auto label = [&](CGFloat size, const UIColor& colour) { return addLabel(*content, size, colour); };
        auto title = label(16, kTextDarkColor());
        auto exchange = label(12, kTextMediumColor());
        auto stock = label(12, kTextLightColor());
        auto money = label(16, kThemeBlueColor());
        money->setTextAlignment(NSTextAlignment::Right);
        auto strip = UIView::create();
        content->addSubview(strip);
        std::shared_ptr<NSLayoutConstraint> titleHeightConstraint;
        std::shared_ptr<NSLayoutConstraint> stripHeight;
        makeConstraints(title, [&](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.right.equalToSuperview().offset(-15);
            make.top.equalToSuperview().offset(8);
            titleHeightConstraint = make.height.equalTo(45).constraint();
        });
        makeConstraints(exchange, [&](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.right.equalToSuperview().offset(-110);
            make.top.equalTo(bottomOf(*title)).offset(2);
        });
        makeConstraints(stock, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.bottom.equalToSuperview().offset(-8);
        });
        makeConstraints(money, [](ConstraintMaker& make) {
            make.right.equalToSuperview().offset(-15);
            make.bottom.equalToSuperview().offset(-8);
        });
        makeConstraints(strip, [&](ConstraintMaker& make) {
            make.right.equalToSuperview().offset(-15);
            make.left.equalToSuperview().offset(15);
            make.bottom.equalTo(topOf(*money)).offset(-4);
            stripHeight = make.height.equalTo(15).constraint();
        });
        cell->titleLabel = title;
        cell->priceLabel = exchange;
        cell->scaleLabel = stock;
        cell->moneyLabel = money;
        cell->tagBackView = strip;
        cell->titleHeight = titleHeightConstraint;
        cell->tagBackHeight = stripHeight;
        return InterfaceRegistry::Objects { cell };
    });
}

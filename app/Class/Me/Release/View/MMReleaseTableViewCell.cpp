/*
 * Fills a listing card from its row JSON and builds the action buttons that row allows. setupData
 * writes each label through setText, which skips labels already freed, requests the picture only
 * when its address parses as a URL, then calls setupButtons. setupButtons walks rowButtons from
 * the strip's right edge, titling and sizing each shown button and passing a running offset to
 * makeButton. Each button's tap comes back through a weak reference to buttonClickWithButton,
 * which picks one callback by tag. prepareForReuse empties the strip and resets the picture, so
 * the next setupData starts from a bare card.
 */
#include "app/Class/Me/Release/View/MMReleaseTableViewCell.h"

#include <vector>

#include "app/Expand/ImageLoading.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MoneyText.h"
#include "app/Expand/PictureURL.h"
#include "app/Expand/RowActionButton.h"
#include "platform/foundation/URL.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

namespace {

// Space between two neighbouring buttons; setupButtons moves its offset left by each button's
// width plus this.
constexpr CGFloat buttonGap = 10;
// The business type of game accounts.
constexpr std::int64_t accountBusinessType = 5;

// One row button the server may ask for: shown when `shows` holds for the row.
struct RowButton {
    // A ButtonTag value; buttonClickWithButton uses it to choose the callback.
    int tag;
    // Reads one server flag of the row. ifShowEditAgain must be exactly 1, ifShowXiajia and
    // ifShowShangjia any positive number, and the rest are read as booleans.
    bool (*shows)(const JSON& row);
};

// In order from the right edge.
const std::vector<RowButton>& rowButtons()
{
    // Built once, on the first call, as a function-local static. The order is the layout order:
    // the first button shown sits at the right edge and each later one lies further left.
    static const std::vector<RowButton> buttons {
        { MMReleaseTableViewCell::tradingOrdersTag, [](const JSON& row) { return row["ifShowJiaoyi"].boolValue(); } },
        { MMReleaseTableViewCell::modifyTag, [](const JSON& row) { return row["ifShowEdit"].boolValue(); } },
        { MMReleaseTableViewCell::editAgainTag, [](const JSON& row) { return row["ifShowEditAgain"].intValue() == 1; } },
        { MMReleaseTableViewCell::takeOffSaleTag, [](const JSON& row) { return row["ifShowXiajia"].intValue() > 0; } },
        { MMReleaseTableViewCell::deleteTag, [](const JSON& row) { return row["ifShowShanchu"].boolValue(); } },
        { MMReleaseTableViewCell::putOnSaleTag, [](const JSON& row) { return row["ifShowShangjia"].intValue() > 0; } },
    };
    return buttons;
}

// A label already freed with its view is skipped without error.
void setText(const std::weak_ptr<UILabel>& label, const std::string& text)
{
    if (auto shown = label.lock())
        shown->setText(text);
}

} // namespace

MMReleaseTableViewCell::MMReleaseTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

std::string MMReleaseTableViewCell::placeText(const JSON& row)
{
    // Joins the three names with one backslash between each, e.g. "A", "B" and "C" give A\B\C.
    return row["gameName"].stringValue() + "\\" + row["areaName"].stringValue() + "\\"
        + row["serverName"].stringValue();
}

const char* MMReleaseTableViewCell::businessTypeTag(std::int64_t businessType)
{
    // Only types 5, 4 and 3 have a tag; null tells setupData to leave goodTypeLabel as it is.
    switch (businessType) {
    case accountBusinessType:
        return "账号";
    case 4:
        return "担保";
    case 3:
        return "寄售";
    default:
        return nullptr;
    }
}

void MMReleaseTableViewCell::setupData()
{
    // A null or missing model leaves the whole card as it was, buttons included.
    if (model.isMissingOrNull())
        return;
    setText(orderTitleLabel, model["title"].stringValue());
    setText(statusLabel, model["statusName"].stringValue());
    setText(moneyLabel, "¥" + moneyText(model["price"]));
    setText(areaLabel, placeText(model));
    setText(numberLabel, model["number"].stringValue() + "件");
    const std::string address = pictureURL(model["images"].stringValue());
    // The picture is requested only when the address parses as a URL; otherwise the view keeps its
    // current image, which after prepareForReuse is the placeholder.
    if (auto image = goodImageView.lock(); image && URL::fromString(address))
        setImageWithURL(*image, address, placeholderImage());
    // setupButtons only adds buttons, so this relies on prepareForReuse having emptied the strip
    // first.
    setupButtons();
    if (const char* tag = businessTypeTag(model["businessType"].intValue()))
        setText(goodTypeLabel, tag);
}

void MMReleaseTableViewCell::setupButtons()
{
    // Distance from the strip's right edge: 0 for the first button shown, then negative.
    CGFloat offset = 0;
    const bool isAccount = model["businessType"].intValue() == accountBusinessType;
    for (const auto& button : rowButtons()) {
        if (!button.shows(model))
            continue;
        std::string title;
        // Defaults for a plain button; the cases below change the title and, for some, the width
        // or colour.
        CGFloat width = 50;
        UIColor colour = kTextMediumColor();
        switch (button.tag) {
        case tradingOrdersTag:
            title = "查看交易中的订单";
            width = 110;
            colour = kThemeBlueColor();
            break;
        case modifyTag:
            title = isAccount ? "修改价格" : "修改";
            width = isAccount ? 60 : 50;
            break;
        case editAgainTag:
            title = "重新编辑";
            width = 60;
            break;
        case takeOffSaleTag:
            title = "下架";
            break;
        case deleteTag:
            title = "删除";
            break;
        // Of the tags in rowButtons, only putOnSaleTag reaches here.
        default:
            title = "上架";
            break;
        }
        makeButton(button.tag, title, colour, offset, width);
        // Example: the trading-orders button (110) then 修改价格 on an account (60) sit at offsets 0
        // and −120, and a third button would sit at −190.
        offset -= width + buttonGap;
    }
}

void MMReleaseTableViewCell::makeButton(int tag, const std::string& title, const UIColor& colour, CGFloat offset,
    CGFloat width)
{
    // Without the strip, no button is made.
    auto strip = backView.lock();
    if (!strip)
        return;
    auto button = addRowActionButton(*strip, title, tag, colour, width, offset);
    // The tap handler holds the cell only weakly, because the cell owns the strip that owns this
    // button; a strong capture would keep the cell alive through its own button.
    std::weak_ptr<MMReleaseTableViewCell> weakSelf = std::static_pointer_cast<MMReleaseTableViewCell>(sharedView());
    button->addTarget(UIControlEvents::TouchUpInside, [weakSelf](UIControl& sender) {
        if (auto self = weakSelf.lock())
            self->buttonClickWithButton(static_cast<UIButton&>(sender));
    });
}

void MMReleaseTableViewCell::buttonClickWithButton(const UIButton& button)
{
    const int tag = button.tag();
    switch (tag) {
    case putOnSaleTag:
    case takeOffSaleTag:
    case deleteTag:
        if (operCallBack)
            operCallBack(model, tag - 100);
        break;
    case modifyTag:
        if (editCallBack)
            editCallBack(model);
        break;
    case tradingOrdersTag:
        if (lookCallBack)
            lookCallBack(model);
        break;
    case editAgainTag:
        if (reEditCallBack)
            reEditCallBack(model);
        break;
    // Any other tag is ignored, and so is a tap whose callback is unset.
    default:
        break;
    }
}

void MMReleaseTableViewCell::prepareForReuse()
{
    UITableViewCell::prepareForReuse();
    // A reused row never keeps the buttons of the listing it showed before.
    if (auto strip = backView.lock()) {
        // A copy of the subview list, so removing each button does not disturb the loop.
        const auto buttons = strip->subviews();
        for (const auto& button : buttons)
            button->removeFromSuperview();
    }
    // Nor its picture: a late answer for the earlier listing never lands here, and a listing whose
    // picture address makes no URL shows the placeholder.
    if (auto image = goodImageView.lock()) {
        cancelImageLoad(*image);
        image->setImage(placeholderImage());
    }
}

// The layout both cart rows' interface files share: the mark at the left, title (and scale) at the
// top, subtotal and status at the bottom, the quantity box at the bottom right, and the mask over
// everything (it takes no touches).
#include "app/Class/Buy/Car/View/CartRowCell.h"

#include <string>

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Sets the row's initial frame height; the views inside are pinned to its edges.
constexpr CGFloat rowHeight = 90;
// Example: the mark starts 12 in and is 22 wide, ending at 34, so 44 leaves a 10-point gap before
// the text.
constexpr CGFloat textLeft = 44;
constexpr CGFloat sideInset = 15;
constexpr CGFloat stepWidth = 28;
// Example: two 28-point step buttons leave 44 of the 100-point width. The half-point gaps on each
// side leave the field 43.
constexpr CGSize boxSize { 100, 28 };

std::shared_ptr<UIButton> makeStepButton(const std::string& title)
{
    // A step button: a gray background and a dark title that turns light while pressed.
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    button->setTitleColor(kTextLightColor(), UIControlState::Highlighted);
    button->titleLabel()->setFont(UIFont::systemFont(18));
    button->setBackgroundColor(kBackgroundGrayColor());
    return button;
}

// Minus, count and plus side by side in a bordered box (the row rounds it in awakeFromNib).
std::shared_ptr<UIView> addQuantityBox(CartRowCell& cell, UIView& content)
{
    // The box sits 15 in from the right and 10 up from the bottom of the content view.
    auto box = UIView::create();
    box->setBackgroundColor(UIColor::white());
    content.addSubview(box);
    makeConstraints(box, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-sideInset);
        make.bottom.equalToSuperview().offset(-10);
        make.size.equalTo(boxSize);
    });
    auto minus = makeStepButton("-");
    auto plus = makeStepButton("+");
    auto field = UITextField::create();
    field->setTextAlignment(NSTextAlignment::Center);
    field->setFont(UIFont::systemFont(14));
    field->setTextColor(kTextDarkColor());
    // The delegate refuses editing, so this keyboard type takes effect only if that changes.
    field->setKeyboardType(UIKeyboardType::NumberPad);
    for (const auto& part : { std::static_pointer_cast<UIView>(minus), std::static_pointer_cast<UIView>(field),
             std::static_pointer_cast<UIView>(plus) })
        box->addSubview(part);
    makeConstraints(minus, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.verticalEdges.equalToSuperview();
        make.width.equalTo(stepWidth);
    });
    makeConstraints(plus, [](ConstraintMaker& make) {
        make.right.equalToSuperview();
        make.verticalEdges.equalToSuperview();
        make.width.equalTo(stepWidth);
    });
    makeConstraints(field, [&](ConstraintMaker& make) {
        // The half-point gaps let the white box show between the buttons and the field.
        make.left.equalTo(rightOf(*minus)).offset(0.5);
        make.right.equalTo(leftOf(*plus)).offset(-0.5);
        make.verticalEdges.equalToSuperview();
    });
    // The targets capture the cell weakly, so its own buttons do not keep it alive.
    const std::weak_ptr<CartRowCell> weakCell = std::static_pointer_cast<CartRowCell>(cell.sharedView());
    plus->addTarget(UIControlEvents::TouchUpInside, [weakCell] {
        if (auto row = weakCell.lock())
            row->addClick();
    });
    minus->addTarget(UIControlEvents::TouchUpInside, [weakCell] {
        if (auto row = weakCell.lock())
            row->reduceClick();
    });
    // The cell is the field's delegate, which sends a tap on the count to the quantity window.
    field->setDelegate(std::static_pointer_cast<CartRowCell>(cell.sharedView()));
    // The outlets are weak; the views stay alive as subviews of the box.
    cell.addButton = plus;
    cell.reductButton = minus;
    cell.textField = field;
    return box;
}

} // namespace

std::shared_ptr<UILabel> buildCartRow(const std::shared_ptr<CartRowCell>& cell, const char* reuseIdentifier, bool withScale)
{
    // The width is only the starting frame; the views are laid out by constraints against the
    // content view.
    cell->setFrame(CGRect { 0, 0, 375, rowHeight });
    cell->setReuseIdentifier(reuseIdentifier);
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    auto& content = *cell->contentView();
    content.setBackgroundColor(UIColor::white());

    auto mark = UIImageView::create();
    content.addSubview(mark);
    makeConstraints(mark, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(12);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { 22, 22 });
    });
    auto title = addLabel(content, 15, kTextDarkColor());
    // With a scale label the title keeps to one line, leaving room below it. Without one it may
    // wrap to two.
    title->setNumberOfLines(withScale ? 1 : 2);
    makeConstraints(title, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(textLeft);
        make.right.equalToSuperview().offset(-sideInset);
        make.top.equalToSuperview().offset(10);
    });
    std::shared_ptr<UILabel> scale;
    if (withScale) {
        scale = addLabel(content, 12, kTextLightColor());
        makeConstraints(scale, [&](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(textLeft);
            make.right.equalToSuperview().offset(-sideInset);
            make.top.equalTo(bottomOf(*title)).offset(5);
        });
    }
    auto price = addLabel(content, 15, kExpenseOrangeColor());
    makeConstraints(price, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(textLeft);
        make.bottom.equalToSuperview().offset(-12);
    });
    auto box = addQuantityBox(*cell, content);
    // The status label shares the bottom-right corner with the quantity box. configure shows only
    // one of the two for any entry.
    auto status = addLabel(content, 13, kExpenseOrangeColor());
    status->setTextAlignment(NSTextAlignment::Right);
    // The left edge follows the price, so long status text never overlaps the subtotal.
    makeConstraints(status, [&](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-sideInset);
        make.left.equalTo(rightOf(*price)).offset(10);
        make.bottom.equalToSuperview().offset(-12);
    });
    addBottomSeparator(content);
    // The mask is added last so it lies over everything. With touches off, taps pass through to
    // the row beneath it.
    auto mask = UIView::create();
    mask->setBackgroundColor(UIColor::white().withAlphaComponent(0.55));
    mask->setUserInteractionEnabled(false);
    mask->setHidden(true);
    content.addSubview(mask);
    makeConstraints(mask, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });

    cell->selectImageView = mark;
    cell->ctitleLabel = title;
    cell->priceLabel = price;
    cell->addView = box;
    cell->statusLabel = status;
    cell->cmaskView = mask;
    // Null when withScale is false.
    return scale;
}

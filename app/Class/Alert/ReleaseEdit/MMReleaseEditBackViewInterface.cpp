// The interface file "MMReleaseEditBackView": the listing input sheet's prompt, its three fields
// with their underlines, the two rates and the keypad (digits, ".", hide, delete and done).
#include "app/Class/Alert/ReleaseEdit/MMReleaseEditBackView.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/ButtonHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat margin = 15;
constexpr CGFloat titleHeight = 44;
constexpr CGFloat fieldRowHeight = 44;
constexpr CGFloat ratesHeight = 30;
constexpr CGFloat keyHeight = 52;
// The panel's height is the sum of its bands: 44 + 3 × 44 + 30 + 4 × 52 = 414 points, with the
// keypad taking the bottom 208.
constexpr CGFloat panelHeight = titleHeight + 3 * fieldRowHeight + ratesHeight + 4 * keyHeight;

// What a field row hands back for the panel's outlets.
struct FieldRow {
    std::shared_ptr<UILabel> caption;
    std::shared_ptr<UITextField> field;
    std::shared_ptr<UIView> line;
};

// A field row: its caption on the left, the field on the right with its blue underline.
FieldRow addFieldRow(UIView& panel, int position, const std::string& caption)
{
    // Rows stack under the title bar; position 2 starts at 44 + 2 × 44 = 132.
    const CGFloat top = titleHeight + position * fieldRowHeight;
    auto label = addLabel(panel, 14, kTextMediumColor());
    label->setText(caption);
    auto field = UITextField::create();
    field->setFont(UIFont::systemFont(16));
    field->setTextColor(kTextDarkColor());
    field->setTextAlignment(NSTextAlignment::Right);
    auto line = UIView::create();
    line->setBackgroundColor(kThemeBlueColor());
    // Hidden until its field is about to take the focus.
    line->setHidden(true);
    panel.addSubview(field);
    panel.addSubview(line);
    // The caption is 130 points wide; the field fills from 10 points after it to the right margin.
    makeConstraints(label, [top](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.top.equalToSuperview().offset(top);
        make.height.equalTo(fieldRowHeight);
        make.width.equalTo(130);
    });
    makeConstraints(field, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*label)).offset(10);
        make.right.equalToSuperview().offset(-margin);
        // The field is inset 6 points within its 44-point row, so it is 32 high, and its 1-point
        // underline ends 5 points above the next row.
        make.top.equalToSuperview().offset(top + 6);
        make.height.equalTo(fieldRowHeight - 12);
    });
    makeConstraints(line, [&](ConstraintMaker& make) {
        make.left.equalTo(leftOf(*field));
        make.right.equalTo(rightOf(*field));
        make.top.equalTo(bottomOf(*field));
        make.height.equalTo(1);
    });
    return { label, field, line };
}

// The keypad: 1 to 9, then ".", 0 and the hide key in three columns; delete and done on the right.
void addKeypad(const std::shared_ptr<MMReleaseEditBackView>& panel)
{
    auto pad = UIView::create();
    pad->setBackgroundColor(kSeparatorGrayColor());
    panel->addSubview(pad);
    makeConstraints(pad, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(4 * keyHeight);
    });
    const std::weak_ptr<MMReleaseEditBackView> weakPanel = panel;
    // Four columns of a quarter of the screen width: three for the digits and one for delete and
    // done.
    const CGFloat keyWidth = UIScreen::main().bounds().width() / 4;
    // Keys leave 0.5-point gaps on the gray pad, so its colour shows as grid lines. Each key
    // starts half a point below its row and ends at the row's bottom, and keys after the first
    // column start half a point in. Example: row 1 spans 52.5 to 104.
    const auto place = [&](const std::shared_ptr<UIButton>& key, int column, int row, int rows) {
        pad->addSubview(key);
        makeConstraints(key, [&](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(column * keyWidth + (column > 0 ? 0.5 : 0));
            make.top.equalToSuperview().offset(row * keyHeight + 0.5);
            make.width.equalTo(keyWidth - (column > 0 ? 0.5 : 0));
            make.height.equalTo(rows * keyHeight - 0.5);
        });
    };
    // Twelve keys fill three columns row by row. Indexes 0 to 8 are 1 to 9 (index 4 gets tag
    // 10005), 9 is ".", 10 is "0", and 11 is the hide key. Index 10 lands in column 1, row 3.
    for (int index = 0; index < 12; ++index) {
        std::shared_ptr<UIButton> key;
        if (index < 9)
            key = makeKeypadKey(MMReleaseEditBackView::firstDigitKeyTag + index, std::to_string(index + 1));
        else if (index == 9)
            key = makeKeypadKey(MMReleaseEditBackView::pointKeyTag, ".");
        else if (index == 10)
            key = makeKeypadKey(MMReleaseEditBackView::zeroKeyTag, "0");
        else {
            key = makeKeypadKey(MMReleaseEditBackView::hideKeyTag, "收起");
            key->titleLabel()->setFont(UIFont::systemFont(16));
        }
        // Weak captures, so keys held by the panel's own subviews do not keep the panel alive.
        key->addTarget(UIControlEvents::TouchUpInside, [weakPanel](UIControl& sender) {
            if (auto shown = weakPanel.lock())
                shown->keyboardClick(static_cast<UIButton&>(sender));
        });
        place(key, index % 3, index / 3, 1);
    }
    // Tag 0, since delete and done have their own actions and never go through keyboardClick.
    auto remove = makeKeypadKey(0, "删除");
    remove->titleLabel()->setFont(UIFont::systemFont(16));
    remove->setBackgroundColor(kBackgroundGrayColor());
    remove->addTarget(UIControlEvents::TouchUpInside, [weakPanel] {
        if (auto shown = weakPanel.lock())
            shown->deleteButtonClick();
    });
    place(remove, 3, 0, 1);
    auto done = makeKeypadKey(0, "确定");
    done->titleLabel()->setFont(UIFont::systemFont(18));
    done->setTitleColor(UIColor::white(), UIControlState::Normal);
    done->setBackgroundColor(kThemeBlueColor());
    done->addTarget(UIControlEvents::TouchUpInside, [weakPanel] {
        if (auto shown = weakPanel.lock())
            shown->doneButtonClick();
    });
    // Done spans the three lower rows of the right column, 155.5 points high.
    place(done, 3, 1, 3);
    // Only delete is kept as an outlet; done is reached just through its action.
    panel->deleteButton = remove;
}

InterfaceRegistry::Objects buildPanel(const std::shared_ptr<UIResponder>&)
{
    // The panel is as wide as the screen and exactly as high as its bands, because every band is
    // placed at a fixed offset from the top.
    auto panel = UIView::make<MMReleaseEditBackView>(CGRect { 0, 0, UIScreen::main().bounds().width(), panelHeight });
    panel->setBackgroundColor(UIColor::white());
    auto title = addLabel(*panel, 15, kTextDarkColor());
    title->setTextAlignment(NSTextAlignment::Center);
    makeConstraints(title, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.right.equalToSuperview().offset(-margin);
        make.top.equalToSuperview();
        make.height.equalTo(titleHeight);
    });
    // The first row is the quantity (spei), whose caption becomes speiUnitLabel; the middle row is
    // the price and the last is the number of pieces (count).
    const FieldRow quantity = addFieldRow(*panel, 0, "单件数量");
    const FieldRow price = addFieldRow(*panel, 1, "单件价格(元)");
    const FieldRow pieces = addFieldRow(*panel, 2, "发布件数");
    // The money rate sits at the left and the quantity rate at the right of the same 30-point band
    // under the rows; neither gets text here.
    auto money = addLabel(*panel, 12, kExpenseOrangeColor());
    auto quantityRate = addLabel(*panel, 12, kExpenseOrangeColor());
    quantityRate->setTextAlignment(NSTextAlignment::Right);
    const CGFloat ratesTop = titleHeight + 3 * fieldRowHeight;
    makeConstraints(money, [ratesTop](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.top.equalToSuperview().offset(ratesTop);
        make.height.equalTo(ratesHeight);
    });
    makeConstraints(quantityRate, [ratesTop](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-margin);
        make.top.equalToSuperview().offset(ratesTop);
        make.height.equalTo(ratesHeight);
    });
    addKeypad(panel);

    panel->titleLabel = title;
    panel->speiUnitLabel = quantity.caption;
    panel->speiTextField = quantity.field;
    panel->speiLine = quantity.line;
    panel->priceTextField = price.field;
    panel->priceLinue = price.line;
    panel->countTextField = pieces.field;
    panel->countLine = pieces.line;
    panel->scaleMoneyLabel = money;
    panel->scaleSpeiyLabel = quantityRate;
    // The panel is each field's delegate, so focus changes and keyboard typing go through its
    // underline and input rules.
    for (const auto& field : { quantity.field, price.field, pieces.field })
        field->setDelegate(panel);
    // The panel is the only object handed back to the registry.
    return { panel };
}

} // namespace

// The name reaches buildPanel only through this registration, so it must run before the interface
// is asked for.
void MMReleaseEditBackView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildPanel);
}

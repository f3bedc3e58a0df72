#include "app/Class/Buy/MMProductFliterInputCollectionViewCell.h"

#include "app/Expand/KSMMMoneyInputControl.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMProductFliterInputCollectionViewCell::MMProductFliterInputCollectionViewCell(const CGRect& frame)
    : UICollectionViewCell(frame)
{
}

void MMProductFliterInputCollectionViewCell::awakeFromNib()
{
    UICollectionViewCell::awakeFromNib();
    for (const auto& weakField : { lowTextField, highTextField }) {
        if (auto field = weakField.lock()) {
            field->layer().setBorderWidth(0.5);
            field->layer().setBorderColor(kSeparatorGrayColor());
            field->layer().setCornerRadius(3);
            field->setClipsToBounds(true);
        }
    }
}

bool MMProductFliterInputCollectionViewCell::textFieldShouldChangeCharactersInRange(UITextField& textField,
    NSRange range, const std::string& replacement)
{
    return KSMMMoneyInputControl::textFieldShouldChangeCharactersInRange(textField, range, replacement);
}

void MMProductFliterInputCollectionViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMProductFliterInputCollectionViewCell>(CGRect { 0, 0, 372, 50 });
        cell->setReuseIdentifier(interfaceName);
        auto content = cell->contentView();
        auto makeField = [&](const char* placeholder) {
            auto field = UITextField::create();
            field->setPlaceholder(placeholder);
            field->setFont(UIFont::systemFont(14));
            field->setTextColor(kTextDarkColor());
            field->setTextAlignment(NSTextAlignment::Center);
            field->setKeyboardType(UIKeyboardType::DecimalPad);
            field->setBackgroundColor(UIColor::white());
            field->setDelegate(cell);
            content->addSubview(field);
            return field;
        };
        auto low = makeField("最低价");
        auto high = makeField("最高价");
        auto dash = UILabel::create();
        dash->setText("—");
        dash->setTextColor(kTextLightColor());
        dash->setTextAlignment(NSTextAlignment::Center);
        content->addSubview(dash);
        makeConstraints(low, [&](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.centerY.equalToSuperview();
            make.height.equalTo(32);
            make.right.equalTo(leftOf(*dash));
        });
        makeConstraints(dash, [](ConstraintMaker& make) {
            make.centerX.equalToSuperview();
            make.centerY.equalToSuperview();
            make.width.equalTo(30);
        });
        makeConstraints(high, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(*dash));
            make.centerY.equalToSuperview();
            make.height.equalTo(32);
            make.right.equalToSuperview().offset(-15);
        });
        cell->lowTextField = low;
        cell->highTextField = high;
        return InterfaceRegistry::Objects { cell };
    });
}

#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileReaContentView.h"

#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobiileReaWindow.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionView.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MobileNumberEntry.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MobileNumberField.h"
#include "app/Expand/KSMMMoneyInputControl.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMMobileReaContentView::MMMobileReaContentView(const CGRect& frame)
    : UIView(frame)
{
}

void MMMobileReaContentView::didCreate()
{
    UIView::didCreate();
    setBackgroundColor(UIColor::white());
    makeBackView();
    makeAddressBookButton();
    makeTextField();
    makeAddressLabel();
    makeCollectionView();
    // History that arrives while the user is already typing opens the drop-down.
    disposeBag_.insert(record.subscribeWeak(std::static_pointer_cast<MMMobileReaContentView>(sharedView()),
        [](MMMobileReaContentView& form, const JSON&) {
            if (form.textField && form.textField->isFirstResponder())
                form.showHistory();
        }));
}

void MMMobileReaContentView::makeBackView()
{
    backView = UIView::create();
    addSubview(backView);
    makeConstraints(backView, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(backViewHeight);
    });
}

void MMMobileReaContentView::makeAddressBookButton()
{
    addressBookButton = UIButton::create();
    addressBookButton->setImage(UIImage::named("contacts"), UIControlState::Normal);
    backView->addSubview(addressBookButton);
}

void MMMobileReaContentView::makeTextField()
{
    textField = UIView::make<MobileNumberField>(CGRectZero);
    textField->setFont(UIFont::systemFont(24));
    textField->setTextColor(kTextDarkColor());
    textField->setTintColor(kTextDarkColor());
    textField->setLeftView(UIView::create(CGRect { 0, 0, 15, 0 }));
    textField->setLeftViewMode(UITextFieldViewMode::Always);
    textField->setRightView(UIView::create(CGRect { 0, 0, 15, 0 }));
    textField->setRightViewMode(UITextFieldViewMode::Always);
    textField->setPlaceholder("请输入充值号码");
    textField->setDelegate(std::static_pointer_cast<MMMobileReaContentView>(sharedView()));
    textField->setKeyboardType(UIKeyboardType::NumberPad);
    std::weak_ptr<MMMobileReaContentView> weakSelf = std::static_pointer_cast<MMMobileReaContentView>(sharedView());
    textField->addTarget(UIControlEvents::EditingChanged, [weakSelf](UIControl&) {
        if (auto self = weakSelf.lock())
            self->formatNumber();
    });
    backView->addSubview(textField);
    makeConstraints(textField, [this](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview().offset(15);
        make.right.equalTo(leftOf(*addressBookButton));
        make.height.equalTo(50);
    });
    makeConstraints(addressBookButton, [this](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-15);
        make.size.equalTo(CGSize { 44, 44 });
        make.centerY.equalTo(centerYOf(*textField));
    });
}

void MMMobileReaContentView::makeAddressLabel()
{
    addressLabel = UILabel::create();
    addressLabel->setTextColor(kTextMediumColor());
    addressLabel->setFont(UIFont::systemFont(12));
    backView->addSubview(addressLabel);
    makeConstraints(addressLabel, [this](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview().offset(-15);
        make.top.equalTo(bottomOf(*textField)).offset(-5);
        // One line of the 12-point text: it reaches a little below the strip, into the gap above
        // the grid, rather than being cut.
        make.height.equalTo(17);
    });
}

void MMMobileReaContentView::makeCollectionView()
{
    auto layout = UICollectionViewFlowLayout::create();
    layout->setSectionInset(UIEdgeInsets { 40, 15, 40, 15 });
    layout->setMinimumLineSpacing(40);
    layout->setMinimumInteritemSpacing(15);
    layout->setItemSize(CGSize { (kScreenWidth() - 63) / 3, 55 });
    collectionView = UIView::make<MMMobileRechargeCollectionView>(CGRectZero, layout);
    addSubview(collectionView);
    makeConstraints(collectionView, [this](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(*backView)).offset(10);
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(gridHeight);
    });
}

bool MMMobileReaContentView::textFieldShouldChangeCharactersInRange(UITextField& field, NSRange,
    const std::string& replacement)
{
    // The text before the edit: what an input method is composing is being replaced by its commit.
    return MobileNumberEntry::allowsEdit(textOutsideMarkedRange(field).value_or(field.text()), replacement);
}

void MMMobileReaContentView::formatNumber()
{
    // Setting the text would end the composition and leave its letters in the field as typed.
    if (textField->markedTextRange())
        return;
    const std::string text = KSMMMoneyInputControl::formatMobile(*textField);
    if (MobileNumberEntry::length(text) < MobileNumberEntry::groupedLength)
        return;
    textField->resignFirstResponder();
    if (callback)
        callback();
}

bool MMMobileReaContentView::textFieldShouldBeginEditing(UITextField&)
{
    showHistory();
    return true;
}

bool MMMobileReaContentView::textFieldShouldEndEditing(UITextField&)
{
    if (alert)
        alert->setHidden(true);
    alert = nullptr;
    return true;
}

void MMMobileReaContentView::showHistory()
{
    if (alert)
        return;
    auto keyWindow = UIApplication::shared().keyWindow();
    const CGRect fieldFrame = convertRectToView(textField->frame(), keyWindow.get());
    std::weak_ptr<MMMobileReaContentView> weakSelf = std::static_pointer_cast<MMMobileReaContentView>(sharedView());
    alert = MMMobiileReaWindow::show(
        record.value(),
        [weakSelf](const JSON& row) {
            if (auto self = weakSelf.lock())
                self->chooseRecord(row);
        },
        fieldFrame.maxY());
    if (alert)
        alert->deleteCallBack = [weakSelf](const JSON& rows) {
            if (auto self = weakSelf.lock())
                self->record.accept(rows);
        };
}

void MMMobileReaContentView::enterNumber(const std::string& number)
{
    textField->setText("");
    textField->enterText(number);
}

void MMMobileReaContentView::chooseRecord(const JSON& row) { enterNumber(row["phoneNo"].stringValue()); }

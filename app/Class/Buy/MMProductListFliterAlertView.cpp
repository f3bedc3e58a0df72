#include "app/Class/Buy/MMProductListFliterAlertView.h"

#include "app/Expand/KSMMMoneyInputControl.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMProductListFliterAlertView::MMProductListFliterAlertView(const CGRect& frame)
    : UIView(frame)
{
}

void MMProductListFliterAlertView::setupUI()
{
    for (const auto& weakField : { lowTextField, highTextField }) {
        if (auto field = weakField.lock()) {
            field->setClipsToBounds(true);
            field->layer().setCornerRadius(3);
            field->layer().setBorderWidth(0.5);
            field->layer().setBorderColor(kTextDarkColor());
        }
    }
    for (const auto& weakButton : { dbButton, jsButton, yjButton, dmButton, pmButton }) {
        if (auto button = weakButton.lock()) {
            button->setClipsToBounds(true);
            button->layer().setCornerRadius(3);
        }
    }
}

bool MMProductListFliterAlertView::textFieldShouldChangeCharactersInRange(UITextField& textField, NSRange range,
    const std::string& replacement)
{
    return KSMMMoneyInputControl::textFieldShouldChangeCharactersInRange(textField, range, replacement);
}

namespace {

std::shared_ptr<UIButton> choiceButton(const char* title)
{
    auto button = UIButton::create();
    button->setTitle(std::string(title), UIControlState::Normal);
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    button->setTitleColor(UIColor::white(), UIControlState::Selected);
    button->titleLabel()->setFont(UIFont::systemFont(14));
    button->setBackgroundColor(kBackgroundGrayColor());
    return button;
}

// Puts the buttons side by side in one row below `top`, sharing the width.
void layoutRow(const std::vector<std::shared_ptr<UIButton>>& buttons, const std::shared_ptr<UIView>& top)
{
    std::shared_ptr<UIView> previous;
    for (const auto& button : buttons) {
        makeConstraints(button, [&](ConstraintMaker& make) {
            if (previous)
                make.left.equalTo(rightOf(*previous)).offset(10);
            else
                make.left.equalToSuperview().offset(15);
            make.top.equalTo(bottomOf(*top)).offset(15);
            make.height.equalTo(32);
            make.width.equalTo(90);
        });
        previous = button;
    }
}

} // namespace

void MMProductListFliterAlertView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto view = UIView::make<MMProductListFliterAlertView>(CGRect { 0, 0, 375, 300 });
        auto content = UIView::create();
        content->setBackgroundColor(UIColor::white());
        view->addSubview(content);
        makeConstraints(content, [](ConstraintMaker& make) {
            make.left.equalToSuperview();
            make.right.equalToSuperview();
            make.top.equalToSuperview();
            make.bottom.equalToSuperview();
        });
        auto low = UITextField::create();
        auto high = UITextField::create();
        for (const auto& field : { low, high }) {
            field->setKeyboardType(UIKeyboardType::DecimalPad);
            field->setDelegate(view);
            content->addSubview(field);
        }
        low->setPlaceholder("最低价");
        high->setPlaceholder("最高价");
        makeConstraints(low, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.top.equalToSuperview().offset(15);
            make.width.equalTo(120);
            make.height.equalTo(32);
        });
        makeConstraints(high, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(*low)).offset(20);
            make.top.equalTo(topOf(*low));
            make.width.equalTo(120);
            make.height.equalTo(32);
        });
        auto db = choiceButton("担保交易");
        auto js = choiceButton("寄售交易");
        auto yj = choiceButton("邮寄");
        auto dm = choiceButton("当面");
        auto pm = choiceButton("拍卖");
        auto reset = choiceButton("重置");
        auto done = choiceButton("确定");
        done->setBackgroundColor(kThemeBlueColor());
        done->setTitleColor(UIColor::white(), UIControlState::Normal);
        for (const auto& button : { db, js, yj, dm, pm, reset, done })
            content->addSubview(button);
        layoutRow({ db, js }, low);
        layoutRow({ yj, dm, pm }, db);
        layoutRow({ reset, done }, yj);
        view->contentView = content;
        view->lowTextField = low;
        view->highTextField = high;
        view->dbButton = db;
        view->jsButton = js;
        view->yjButton = yj;
        view->dmButton = dm;
        view->pmButton = pm;
        view->doneButton = done;
        view->resetButton = reset;
        return InterfaceRegistry::Objects { view };
    });
}

#include "app/Class/Accound/AccountFormStyle.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIViewController.h"

std::shared_ptr<UITextField> makePlainFormField(const std::string& placeholder)
{
    auto field = UITextField::create();
    field->setPlaceholder(placeholder);
    field->setFont(UIFont::systemFont(15));
    field->setTextColor(kTextDarkColor());
    return field;
}

void frameLikeFormField(UIView& view)
{
    view.setBackgroundColor(UIColor::white());
    view.layer().setBorderWidth(0.5);
    view.layer().setBorderColor(kSeparatorGrayColor());
    view.layer().setCornerRadius(3);
}

std::shared_ptr<UITextField> makeFormField(const std::string& placeholder)
{
    auto field = makePlainFormField(placeholder);
    frameLikeFormField(*field);
    return field;
}

std::shared_ptr<UIButton> makeTextButton(const std::string& title, const UIColor& color, CGFloat fontSize)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(color, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(fontSize));
    return button;
}

std::shared_ptr<UIButton> makeFormButton(const std::string& title)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(UIColor::white(), UIControlState::Normal);
    button->setBackgroundColor(kThemeBlueColor());
    return button;
}

std::shared_ptr<UIButton> makeSideButton(const std::string& title)
{
    auto button = makeTextButton(title, kThemeBlueColor());
    button->setTitleColor(kTextLightColor(), UIControlState::Disabled);
    button->setBackgroundColor(UIColor::white());
    button->layer().setBorderWidth(0.5);
    button->layer().setBorderColor(kSeparatorGrayColor());
    button->layer().setCornerRadius(3);
    return button;
}

void setFieldMargins(std::initializer_list<std::shared_ptr<UITextField>> fields, CGFloat width)
{
    for (const auto& field : fields) {
        if (!field)
            continue;
        field->setLeftView(UIView::create(CGRect { 0, 0, width, 1 }));
        field->setLeftViewMode(UITextFieldViewMode::Always);
        field->setRightView(UIView::create(CGRect { 0, 0, width, 1 }));
        field->setRightViewMode(UITextFieldViewMode::Always);
    }
}

void roundFormButton(const std::shared_ptr<UIButton>& button)
{
    if (!button)
        return;
    button->layer().setCornerRadius(3);
    button->setClipsToBounds(true);
}

std::shared_ptr<UIButton> installRightBarTextButton(UIViewController& screen, const std::string& title)
{
    auto button = UIButton::create(CGRect { 0, 0, 60, 44 });
    button->setTitle(title, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(15));
    screen.navigationItem()->setRightBarButtonItem(UIBarButtonItem::createWithCustomView(button));
    return button;
}

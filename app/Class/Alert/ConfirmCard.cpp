#include "app/Class/Alert/ConfirmCard.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat buttonHeight = 45;
constexpr CGFloat lineThickness = 0.5;
constexpr CGFloat messageMargin = 15;

std::shared_ptr<UIButton> makeChoiceButton(const UIColor& titleColor)
{
    auto button = UIButton::create();
    button->setTitleColor(titleColor, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(16));
    return button;
}

std::shared_ptr<UIView> makeLine()
{
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    return line;
}

} // namespace

ConfirmCardParts addConfirmCardParts(UIView& card)
{
    auto message = UILabel::create();
    message->setFont(UIFont::systemFont(15));
    message->setTextColor(kTextDarkColor());
    message->setTextAlignment(NSTextAlignment::Center);
    message->setNumberOfLines(0);
    auto line = makeLine();
    auto buttonLine = makeLine();
    auto cancel = makeChoiceButton(kTextMediumColor());
    auto done = makeChoiceButton(kThemeBlueColor());
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>> { message, line, cancel, buttonLine, done })
        card.addSubview(part);

    makeConstraints(line, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.bottom.equalToSuperview().offset(-buttonHeight);
        make.height.equalTo(lineThickness);
    });
    makeConstraints(message, [&](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(messageMargin);
        make.left.equalToSuperview().offset(messageMargin);
        make.right.equalToSuperview().offset(-messageMargin);
        make.bottom.equalTo(topOf(line)).offset(-messageMargin);
    });
    makeConstraints(buttonLine, [&](ConstraintMaker& make) {
        make.centerX.equalToSuperview();
        make.width.equalTo(lineThickness);
        make.top.equalTo(bottomOf(line));
        make.bottom.equalToSuperview();
    });
    makeConstraints(cancel, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.bottom.equalToSuperview();
        make.top.equalTo(bottomOf(line));
        make.right.equalTo(leftOf(buttonLine));
    });
    makeConstraints(done, [&](ConstraintMaker& make) {
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.top.equalTo(bottomOf(line));
        make.left.equalTo(rightOf(buttonLine));
    });

    return { message, line, buttonLine, cancel, done };
}

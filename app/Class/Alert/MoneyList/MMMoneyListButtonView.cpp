#include "app/Class/Alert/MoneyList/MMMoneyListButtonView.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/Expand/ButtonHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat viewHeight = 300;

// Where a title stands in the list of periods; none for another text.
std::optional<std::size_t> positionOf(const std::array<std::string, 4>& dates, const std::string& title)
{
    const auto found = std::find(dates.begin(), dates.end(), title);
    if (found == dates.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - dates.begin());
}

std::shared_ptr<UIButton> makeChoiceButton(const std::string& title, const UIColor& colour)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(colour, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(14));
    return button;
}

InterfaceRegistry::Objects buildButtonView(const std::shared_ptr<UIResponder>&)
{
    auto view = UIView::make<MMMoneyListButtonView>(CGRect { 0, 0, 375, viewHeight });
    view->setBackgroundColor(UIColor::clear());

    auto panel = UIView::create();
    panel->setBackgroundColor(UIColor::white());
    view->addSubview(panel);
    makeConstraints(panel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(MMMoneyListButtonView::panelLeft);
        make.top.equalToSuperview().offset(MMMoneyListButtonView::panelTop);
        make.width.equalTo(MMMoneyListButtonView::panelWidth);
        make.height.equalTo(4 * MMMoneyListButtonView::buttonHeight);
    });

    std::weak_ptr<MMMoneyListButtonView> weakView = view;
    std::vector<std::shared_ptr<UIButton>> buttons;
    for (std::size_t index = 0; index < view->dates.size(); ++index) {
        auto button = makeChoiceButton(view->dates[index], index == 0 ? kTextDarkColor() : kTextMediumColor());
        panel->addSubview(button);
        const CGFloat top = static_cast<CGFloat>(index) * MMMoneyListButtonView::buttonHeight;
        makeConstraints(button, [top](ConstraintMaker& make) {
            make.left.equalToSuperview();
            make.right.equalToSuperview();
            make.top.equalToSuperview().offset(top);
            make.height.equalTo(MMMoneyListButtonView::buttonHeight);
        });
        button->addTarget(UIControlEvents::TouchUpInside, [weakView](UIControl& sender) {
            if (auto shown = weakView.lock())
                shown->click(static_cast<UIButton&>(sender));
        });
        buttons.push_back(button);
    }
    view->backView = panel;
    view->b1 = buttons[0];
    view->b2 = buttons[1];
    view->b3 = buttons[2];
    view->b4 = buttons[3];
    return { view };
}

} // namespace

MMMoneyListButtonView::MMMoneyListButtonView(const CGRect& frame)
    : UIView(frame)
{
}

void MMMoneyListButtonView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildButtonView);
}

void MMMoneyListButtonView::layoutFirstButton()
{
    if (auto first = b1.lock())
        layoutImageRightOfTitle(*first, 2);
}

void MMMoneyListButtonView::setCurrentTitle(const std::string& title)
{
    const auto position = positionOf(dates, title);
    if (!position)
        return;
    std::vector<std::string> rest;
    for (std::size_t index = 0; index < dates.size(); ++index)
        if (index != *position)
            rest.push_back(dates[index]);
    const std::array<std::weak_ptr<UIButton>, 3> others { b2, b3, b4 };
    for (std::size_t index = 0; index < others.size(); ++index)
        if (auto button = others[index].lock())
            button->setTitle(rest[index], UIControlState::Normal);
    if (auto first = b1.lock()) {
        first->setTitle(title, UIControlState::Normal);
        first->setImage(UIImage::named("money-s"), UIControlState::Normal);
    }
    layoutFirstButton();
}

void MMMoneyListButtonView::click(UIButton& sender)
{
    const std::string title = sender.currentTitle().value_or("");
    const auto position = positionOf(dates, title);
    if (!position || !callBack)
        return;
    // A copy: the callback closes the window, which may release this view.
    const auto callback = callBack;
    callback(tags[*position], title);
}

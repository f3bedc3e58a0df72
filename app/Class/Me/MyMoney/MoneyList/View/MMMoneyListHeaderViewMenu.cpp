#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListHeaderViewMenu.h"

#include <array>
#include <vector>

#include "app/Expand/MMColors.h"
#include "app/Expand/MMMenuButton.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

InterfaceRegistry::Objects buildMenu(const std::shared_ptr<UIResponder>&)
{
    auto menu = UIView::make<MMMoneyListHeaderViewMenu>(CGRect { 0, 0, 375, MMMoneyListHeaderViewMenu::height });
    menu->setBackgroundColor(UIColor::white());
    const std::array<const char*, 5> titles { "全部", "充值", "提现", "购买", "出售" };
    std::weak_ptr<MMMoneyListHeaderViewMenu> weakMenu = menu;
    std::vector<std::shared_ptr<MMMenuButton>> buttons;
    for (std::size_t index = 0; index < titles.size(); ++index) {
        auto button = UIView::make<MMMenuButton>();
        button->setTitle(std::string(titles[index]), UIControlState::Normal);
        button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
        button->setTitleColor(kThemeBlueColor(), UIControlState::Disabled);
        button->titleLabel()->setFont(UIFont::systemFont(15));
        button->setTag(MMMoneyListHeaderViewMenu::firstTag + static_cast<int>(index));
        menu->addSubview(button);
        button->addTarget(UIControlEvents::TouchUpInside, [weakMenu](UIControl& sender) {
            if (auto shown = weakMenu.lock())
                shown->buttonClick(static_cast<MMMenuButton&>(sender));
        });
        buttons.push_back(button);
    }
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        makeConstraints(buttons[index], [&](ConstraintMaker& make) {
            make.top.equalToSuperview();
            make.bottom.equalToSuperview().offset(-0.5);
            if (index == 0)
                make.left.equalToSuperview();
            else
                make.left.equalTo(rightOf(*buttons[index - 1]));
            if (index + 1 == buttons.size())
                make.right.equalToSuperview();
            else
                make.width.equalTo(widthOf(*buttons[index + 1]));
        });
    }
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    menu->addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(0.5);
    });
    menu->全部 = buttons[0];
    menu->充值 = buttons[1];
    menu->提现 = buttons[2];
    menu->购买 = buttons[3];
    menu->出售 = buttons[4];
    return { menu };
}

} // namespace

MMMoneyListHeaderViewMenu::MMMoneyListHeaderViewMenu(const CGRect& frame)
    : UIView(frame)
{
}

void MMMoneyListHeaderViewMenu::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildMenu);
}

void MMMoneyListHeaderViewMenu::select(const std::shared_ptr<MMMenuButton>& button)
{
    if (auto last = lastButton.lock())
        last->setEnabled(true);
    lastButton = button;
    button->setEnabled(false);
}

void MMMoneyListHeaderViewMenu::buttonClick(MMMenuButton& sender)
{
    auto tapped = std::static_pointer_cast<MMMenuButton>(sender.sharedView());
    if (tapped != lastButton.lock())
        select(tapped);
    selectedSignal.onNext(sender.tag() - firstTag);
}

void MMMoneyListHeaderViewMenu::selectIndex(int index)
{
    auto button = std::dynamic_pointer_cast<MMMenuButton>(viewWithTag(firstTag + index));
    if (!button || button == lastButton.lock())
        return;
    select(button);
}

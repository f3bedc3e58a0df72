#include "app/Expand/StatusMenuView.h"

#include "app/Expand/MMColors.h"
#include "app/Expand/MMMenuButton.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

StatusMenuView::StatusMenuView(const CGRect& frame)
    : UIView(frame)
{
}

void StatusMenuView::addTabButtons(const std::shared_ptr<StatusMenuView>& menu, const std::vector<std::string>& titles)
{
    menu->setBackgroundColor(UIColor::white());
    std::weak_ptr<StatusMenuView> weakMenu = menu;
    std::vector<std::shared_ptr<MMMenuButton>> made;
    for (std::size_t index = 0; index < titles.size(); ++index) {
        auto button = UIView::make<MMMenuButton>();
        button->setTitle(titles[index], UIControlState::Normal);
        button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
        button->setTitleColor(kThemeBlueColor(), UIControlState::Disabled);
        button->titleLabel()->setFont(UIFont::systemFont(15));
        button->setTag(firstTag + static_cast<int>(index));
        menu->addSubview(button);
        button->addTarget(UIControlEvents::TouchUpInside, [weakMenu](UIControl& sender) {
            if (auto shown = weakMenu.lock())
                shown->buttonClick(static_cast<MMMenuButton&>(sender));
        });
        made.push_back(button);
        menu->buttons.push_back(button);
    }
    for (std::size_t index = 0; index < made.size(); ++index) {
        makeConstraints(made[index], [&](ConstraintMaker& make) {
            make.top.equalToSuperview();
            make.bottom.equalToSuperview().offset(-0.5);
            if (index == 0)
                make.left.equalToSuperview();
            else
                make.left.equalTo(rightOf(*made[index - 1]));
            if (index + 1 == made.size())
                make.right.equalToSuperview();
            else
                make.width.equalTo(widthOf(*made[index + 1]));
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
}

void StatusMenuView::registerBuilder(const std::string& interfaceName, std::function<std::shared_ptr<StatusMenuView>()> make)
{
    InterfaceRegistry::shared().registerInterface(interfaceName,
        [make = std::move(make)](const std::shared_ptr<UIResponder>&) -> InterfaceRegistry::Objects { return { make() }; });
}

void StatusMenuView::select(const std::shared_ptr<MMMenuButton>& button)
{
    if (auto last = lastButton.lock())
        last->setEnabled(true);
    lastButton = button;
    button->setEnabled(false);
}

void StatusMenuView::buttonClick(MMMenuButton& sender)
{
    auto tapped = std::static_pointer_cast<MMMenuButton>(sender.sharedView());
    if (tapped != lastButton.lock())
        select(tapped);
    selectedSignal.onNext(sender.tag() - firstTag);
}

void StatusMenuView::selectButton(int index)
{
    auto button = std::dynamic_pointer_cast<MMMenuButton>(viewWithTag(firstTag + index));
    if (!button || button == lastButton.lock())
        return;
    select(button);
}

int StatusMenuView::selectedIndex() const
{
    auto last = lastButton.lock();
    return last ? last->tag() - firstTag : -1;
}

void StatusMenuView::placeAtTop(UIView& root)
{
    root.addSubview(sharedView());
    makeConstraints(*this, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(height);
    });
    if (auto first = buttons.empty() ? nullptr : buttons.front().lock())
        select(first);
}

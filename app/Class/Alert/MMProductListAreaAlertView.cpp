#include "app/Class/Alert/MMProductListAreaAlertView.h"

#include "app/Expand/MMColors.h"
#include "app/Expand/MMMenuButton.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// A menu title: dark while it can be tapped, theme blue and underlined while its list is on show
// (disabled).
std::shared_ptr<MMMenuButton> makeMenuButton(const char* title)
{
    auto button = UIView::make<MMMenuButton>();
    button->setTitle(std::string(title), UIControlState::Normal);
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    button->setTitleColor(kThemeBlueColor(), UIControlState::Disabled);
    button->titleLabel()->setFont(UIFont::systemFont(15));
    button->setBackgroundColor(UIColor::white());
    button->setEnabled(true);
    return button;
}

} // namespace

MMProductListAreaAlertView::MMProductListAreaAlertView(const CGRect& frame)
    : MMProductListAlertView(frame)
{
}

void MMProductListAreaAlertView::registerAreaInterface()
{
    InterfaceRegistry::shared().registerInterface(areaInterfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto view = UIView::make<MMProductListAreaAlertView>(CGRect { 0, 0, 375, 500 });
        auto area = makeMenuButton("选择大区");
        auto server = makeMenuButton("选择服务器");
        auto line = UIView::create();
        line->setBackgroundColor(kSeparatorGrayColor());
        for (const auto& menu : { area, server })
            view->addSubview(menu);
        view->addSubview(line);
        makeConstraints(area, [](ConstraintMaker& make) {
            make.left.equalToSuperview();
            make.top.equalToSuperview();
            make.height.equalTo(menuHeight - 0.5);
        });
        makeConstraints(server, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(*area));
            make.right.equalToSuperview();
            make.top.equalToSuperview();
            make.height.equalTo(menuHeight - 0.5);
            make.width.equalTo(area);
        });
        makeConstraints(line, [&](ConstraintMaker& make) {
            make.left.equalToSuperview();
            make.right.equalToSuperview();
            make.top.equalTo(bottomOf(*area));
            make.height.equalTo(0.5);
        });

        addTable(view, menuHeight);
        view->areaMenu = area;
        view->serviceMenu = server;
        return InterfaceRegistry::Objects { view };
    });
}

#include "app/Class/Sell/MMSearchHistoryView.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat barHeight = 45;

// The panel: a white bar with the close button at its right end over a grey list.
InterfaceRegistry::Objects buildSearchHistoryView(const std::shared_ptr<UIResponder>&)
{
    auto panel = UIView::make<MMSearchHistoryView>(CGRect { 0, 0, UIScreen::main().bounds().width(), 400 });
    panel->setBackgroundColor(UIColor::white());
    auto exit = UIButton::create();
    exit->setImage(UIImage::named("gb"), UIControlState::Normal);
    auto table = UIView::make<UITableView>(CGRectZero, UITableViewStyle::Plain);
    table->setBackgroundColor(kBackgroundGrayColor());
    panel->addSubview(exit);
    panel->addSubview(table);
    makeConstraints(exit, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(10);
        make.right.equalToSuperview().offset(-20);
        make.size.equalTo(CGSize { 25, 25 });
    });
    makeConstraints(table, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(barHeight);
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
    });
    panel->exitButton = exit;
    panel->tableView = table;
    return { panel };
}

} // namespace

MMSearchHistoryView::MMSearchHistoryView(const CGRect& frame)
    : UIView(frame)
{
}

void MMSearchHistoryView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildSearchHistoryView);
}

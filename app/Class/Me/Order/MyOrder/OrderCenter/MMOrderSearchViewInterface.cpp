// The interface file "MMOrderSearchViewController": the search bar, the five criteria rows (kind,
// time, game, area and server, goods type, in this order, so that a mask over the bottom rows
// hides the goods type at 45 points and game, area and goods type at 136), and the search button.
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMOrderSearchViewController.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UISearchBar.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

InterfaceRegistry::Objects buildSearch(const std::shared_ptr<MMOrderSearchViewController>& owner)
{
    using Form = CriteriaSearchScreen;
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(kBackgroundGrayColor());
    auto bar = Form::addSearchBar(*root, "请输入订单编号");

    auto block = Form::addCriteriaBlock(*root, *bar, 5);
    const auto kind = Form::addCriteriaRow(*block, 0, "订单类型");
    const auto time = Form::addCriteriaRow(*block, 1, "时间");
    const auto game = Form::addCriteriaRow(*block, 2, "游戏");
    const auto area = Form::addCriteriaRow(*block, 3, "区服");
    const auto goodsType = Form::addCriteriaRow(*block, 4, "商品类型");

    auto mask = UIView::create();
    mask->setBackgroundColor(kBackgroundGrayColor());
    block->addSubview(mask);
    std::shared_ptr<NSLayoutConstraint> maskHeight;
    makeConstraints(mask, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        maskHeight = make.height.equalTo(0).constraint();
    });

    auto search = Form::addSearchButton(*root, *block);

    if (owner) {
        owner->setView(root);
        owner->searchBar = bar;
        owner->searchButton = search;
        owner->orderTypeLabel = kind.value;
        owner->timeLabel = time.value;
        owner->gameNameLabel = game.value;
        owner->gameAreaLabel = area.value;
        owner->gameTypeLabel = goodsType.value;
        owner->typeButton = kind.button;
        owner->timeButton = time.button;
        owner->gameNameButton = game.button;
        owner->areaButton = area.button;
        owner->gameTypeButton = goodsType.button;
        owner->maskViewHeight = maskHeight;
        const std::weak_ptr<MMOrderSearchViewController> screen = owner;
        Form::connect(*kind.button, screen, &MMOrderSearchViewController::orderTypeClick);
        Form::connect(*time.button, screen, &MMOrderSearchViewController::timeTypeClick);
        Form::connect(*game.button, screen, &MMOrderSearchViewController::gameNameTypeClick);
        Form::connect(*area.button, screen, &MMOrderSearchViewController::areaTypeClick);
        Form::connect(*goodsType.button, screen, &MMOrderSearchViewController::gameTypeClick);
        Form::connect(*search, screen, &MMOrderSearchViewController::searchClick);
    }
    return { root };
}

} // namespace

void MMOrderSearchViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMOrderSearchViewController>(interfaceName, buildSearch);
}

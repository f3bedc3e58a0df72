// The interface file "MMReleaseSearchViewController": the search bar, the criteria rows (time,
// game, area and server, goods type), the indemnity switch and the search button.
#include "app/Class/Me/Release/MMReleaseSearchViewController.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UISearchBar.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// The indemnity switch: a check and its title, selected while the filter asks for it.
std::shared_ptr<UIButton> addIndemnitySwitch(UIView& root, UIView& above)
{
    auto button = UIButton::create();
    button->setImage(UIImage::named("wxz"), UIControlState::Normal);
    button->setImage(UIImage::named("xz"), UIControlState::Selected);
    button->setTitle(std::string("  只看赔付保障商品"), UIControlState::Normal);
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(14));
    root.addSubview(button);
    makeConstraints(button, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.top.equalTo(bottomOf(above)).offset(15);
        make.size.equalTo(CGSize { 180, 25 });
    });
    return button;
}

InterfaceRegistry::Objects buildSearch(const std::shared_ptr<MMReleaseSearchViewController>& owner)
{
    using Form = CriteriaSearchScreen;
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(kBackgroundGrayColor());
    auto bar = Form::addSearchBar(*root, "请输入商品编号");
    auto block = Form::addCriteriaBlock(*root, *bar, 4);
    const auto time = Form::addCriteriaRow(*block, 0, "时间");
    const auto game = Form::addCriteriaRow(*block, 1, "游戏");
    const auto area = Form::addCriteriaRow(*block, 2, "区服");
    const auto goodsType = Form::addCriteriaRow(*block, 3, "商品类型");
    auto indemnity = addIndemnitySwitch(*root, *block);
    auto search = Form::addSearchButton(*root, *indemnity);

    if (owner) {
        owner->setView(root);
        owner->searchBar = bar;
        owner->searchButton = search;
        owner->timeLabel = time.value;
        owner->gameNameLabel = game.value;
        owner->areaLabel = area.value;
        owner->gameTypeLabel = goodsType.value;
        owner->noProductButton = indemnity;
        owner->timeButton = time.button;
        owner->gameNameButton = game.button;
        owner->areaButton = area.button;
        owner->gameTypeButton = goodsType.button;
        const std::weak_ptr<MMReleaseSearchViewController> screen = owner;
        Form::connect(*time.button, screen, &MMReleaseSearchViewController::timeClick);
        Form::connect(*game.button, screen, &MMReleaseSearchViewController::gameNameClick);
        Form::connect(*area.button, screen, &MMReleaseSearchViewController::areaClick);
        Form::connect(*goodsType.button, screen, &MMReleaseSearchViewController::typeClick);
        Form::connect(*indemnity, screen, &MMReleaseSearchViewController::productClick);
        Form::connect(*search, screen, &MMReleaseSearchViewController::searchClick);
    }
    return { root };
}

} // namespace

void MMReleaseSearchViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMReleaseSearchViewController>(interfaceName, buildSearch);
}

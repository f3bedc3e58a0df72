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

constexpr CGFloat margin = 15;
constexpr CGFloat rowHeight = 45;
constexpr CGFloat searchBarHeight = 44;

struct CriteriaRow {
    std::shared_ptr<UILabel> value;
    std::shared_ptr<UIButton> button;
};

// One criteria row: its caption on the left, the chosen value on the right, and a button over
// the whole row.
CriteriaRow addRow(UIView& block, int position, const std::string& caption)
{
    auto row = UIView::create();
    row->setBackgroundColor(UIColor::white());
    block.addSubview(row);
    makeConstraints(row, [position](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview().offset(position * rowHeight);
        make.height.equalTo(rowHeight);
    });
    auto captionLabel = addLabel(*row, 15, kTextDarkColor());
    captionLabel->setText(caption);
    auto value = addLabel(*row, 14, kTextMediumColor());
    value->setTextAlignment(NSTextAlignment::Right);
    makeConstraints(captionLabel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.centerY.equalToSuperview();
        make.width.equalTo(80);
    });
    makeConstraints(value, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*captionLabel));
        make.right.equalToSuperview().offset(-margin);
        make.centerY.equalToSuperview();
    });
    addBottomSeparator(*row);
    auto button = UIButton::create();
    row->addSubview(button);
    makeConstraints(button, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    return { value, button };
}

template <class Action>
void connect(const std::shared_ptr<UIButton>& button, const std::weak_ptr<MMOrderSearchViewController>& screen, Action action)
{
    button->addTarget(UIControlEvents::TouchUpInside, [screen, action] {
        if (auto shown = screen.lock())
            ((*shown).*action)();
    });
}

InterfaceRegistry::Objects buildSearch(const std::shared_ptr<MMOrderSearchViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(kBackgroundGrayColor());
    auto bar = UISearchBar::create();
    bar->setPlaceholder("请输入订单编号");
    bar->setBarTintColor(UIColor::white());
    root->addSubview(bar);
    makeConstraints(bar, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview().offset(10);
        make.height.equalTo(searchBarHeight);
    });

    auto block = UIView::create();
    root->addSubview(block);
    makeConstraints(block, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalTo(bottomOf(*bar)).offset(10);
        make.height.equalTo(5 * rowHeight);
    });
    const CriteriaRow kind = addRow(*block, 0, "订单类型");
    const CriteriaRow time = addRow(*block, 1, "时间");
    const CriteriaRow game = addRow(*block, 2, "游戏");
    const CriteriaRow area = addRow(*block, 3, "区服");
    const CriteriaRow goodsType = addRow(*block, 4, "商品类型");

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

    auto search = UIButton::create();
    search->setTitle(std::string("搜索"), UIControlState::Normal);
    search->setTitleColor(UIColor::white(), UIControlState::Normal);
    search->setBackgroundColor(kThemeBlueColor());
    search->titleLabel()->setFont(UIFont::systemFont(16));
    root->addSubview(search);
    makeConstraints(search, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.right.equalToSuperview().offset(-margin);
        make.top.equalTo(bottomOf(*block)).offset(30);
        make.height.equalTo(44);
    });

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
        connect(kind.button, screen, &MMOrderSearchViewController::orderTypeClick);
        connect(time.button, screen, &MMOrderSearchViewController::timeTypeClick);
        connect(game.button, screen, &MMOrderSearchViewController::gameNameTypeClick);
        connect(area.button, screen, &MMOrderSearchViewController::areaTypeClick);
        connect(goodsType.button, screen, &MMOrderSearchViewController::gameTypeClick);
        connect(search, screen, &MMOrderSearchViewController::searchClick);
    }
    return { root };
}

} // namespace

void MMOrderSearchViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMOrderSearchViewController>(interfaceName, buildSearch);
}

#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMBuyGameView.h"

#include "app/Class/Buy/GameSearchBar.h"
#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMBuyGameTableView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMBuyGameView::MMBuyGameView(const CGRect& frame)
    : UIView(frame)
{
}

void MMBuyGameView::didCreate()
{
    UIView::didCreate();
    setupHeader();
    setupTable();
}

void MMBuyGameView::setupHeader() { searchButton = addGameSearchBar(*this, headerHeight); }

void MMBuyGameView::setupTable()
{
    table = UIView::make<MMBuyGameTableView>(CGRectZero, UITableViewStyle::Grouped);
    addSubview(table);
    makeConstraints(table, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(headerHeight);
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
    });
}

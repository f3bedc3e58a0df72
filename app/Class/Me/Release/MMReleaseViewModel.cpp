#include "app/Class/Me/Release/MMReleaseViewModel.h"

#include "app/Class/Me/Release/MMReleaseSearchViewController.h"
#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Class/Me/Release/View/MMReleaseFooterView.h"
#include "app/Class/Me/Release/View/MMReleaseHeaderMenu.h"
#include "app/Class/Me/Release/View/MMReleaseScrollView.h"
#include "app/Class/Me/Release/View/MMReleaseTableView.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/TabPagerScrollView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// The tabs whose footer offers 上架 and 下架: 全部 and 已上架 put on sale, 全部 and 上架中 take off.
bool offersPutOnSale(int tab) { return tab == 0 || tab == 2; }
bool offersTakeOffSale(int tab) { return tab == 0 || tab == 1; }
constexpr int onSaleTab = 1;

} // namespace

void MMReleaseViewModel::bindView()
{
    auto screen = vc.lock();
    if (!screen || !screen->scrollView)
        return;
    const std::weak_ptr<MMReleaseViewModel> weakSelf = weak_from_this();
    if (screen->headerView)
        bag_.insert(screen->headerView->selectedSignal.subscribeWeak(weakSelf,
            [](MMReleaseViewModel& model, const int& tab) { model.menuDidSelect(tab); }));
    bag_.insert(screen->scrollView->selectSignal.subscribeWeak(weakSelf,
        [](MMReleaseViewModel& model, const int& page) { model.swipeDidEnd(page); }));
    if (screen->rightButton)
        bag_.insert(screen->rightButton->tap().subscribeWeak(weakSelf,
            [](MMReleaseViewModel& model, const rx::Unit&) { model.toggleEdit(); }));
    if (screen->searchButton)
        bag_.insert(screen->searchButton->tap().subscribeWeak(weakSelf,
            [](MMReleaseViewModel& model, const rx::Unit&) { model.openFilter(); }));
    if (screen->resultButton)
        bag_.insert(screen->resultButton->tap().subscribeWeak(weakSelf,
            [](MMReleaseViewModel& model, const rx::Unit&) { model.clearFilter(); }));
}

std::shared_ptr<MMReleaseTableView> MMReleaseViewModel::table(int tab) const
{
    auto screen = vc.lock();
    if (!screen || !screen->scrollView || tab < 0 || tab >= static_cast<int>(screen->scrollView->tables.size()))
        return nullptr;
    return screen->scrollView->tables[static_cast<std::size_t>(tab)];
}

std::shared_ptr<MMReleaseFooterView> MMReleaseViewModel::footer(int tab) const
{
    auto screen = vc.lock();
    if (!screen || !screen->scrollView || tab < 0 || tab >= static_cast<int>(screen->scrollView->foots.size()))
        return nullptr;
    return screen->scrollView->foots[static_cast<std::size_t>(tab)];
}

void MMReleaseViewModel::menuDidSelect(int tab)
{
    if (auto screen = vc.lock(); screen && screen->scrollView)
        screen->scrollView->setContentOffset(CGPoint { tab * kScreenWidth(), 0 }, true);
    index = tab;
    pageDidChange();
}

void MMReleaseViewModel::swipeDidEnd(int page)
{
    // Compared with the tab shown rather than with the previous swipe: after a menu tap the same
    // page may come back, and the menu and the tab the bulk actions use must follow it.
    if (page == index)
        return;
    if (auto screen = vc.lock(); screen && screen->headerView)
        screen->headerView->selectIndex(page);
    index = page;
    pageDidChange();
}

void MMReleaseViewModel::loadIfNeeded(int tab) const
{
    auto list = table(tab);
    if (!list || list->isload)
        return;
    list->beginReload();
    list->isload = true;
}

void MMReleaseViewModel::pageDidChange()
{
    loadIfNeeded(index);
    setEditing(false);
}

void MMReleaseViewModel::toggleEdit()
{
    auto screen = vc.lock();
    if (!screen || !screen->rightButton)
        return;
    setEditing(!screen->rightButton->isSelected());
}

void MMReleaseViewModel::setEditing(bool editing)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    if (screen->rightButton)
        screen->rightButton->setSelected(editing);
    if (auto list = currentTable()) {
        list->isEdit = editing;
        list->reloadData();
    }
    auto bar = footer(index);
    if (!bar)
        return;
    updateConstraints(bar, [editing](ConstraintMaker& make) {
        make.height.equalTo(editing ? MMReleaseFooterView::editHeight() : 0);
    });
    if (!editing)
        return;
    if (bar->sButton)
        bar->sButton->setHidden(!offersPutOnSale(index));
    if (bar->xButton)
        bar->xButton->setHidden(!offersTakeOffSale(index));
    if (index == onSaleTab)
        bar->moveTakeOffIntoPutOnPlace();
}

void MMReleaseViewModel::allButtonIsSelectWithIsSel(bool isSel)
{
    if (auto bar = footer(index); bar && bar->chooseButton)
        bar->chooseButton->setSelected(isSel);
}

void MMReleaseViewModel::allButtonIsSelect(const MMReleaseTableView& list, bool isSel)
{
    // A list reloading behind the one shown sets its own footer, never the one on show.
    auto screen = vc.lock();
    if (!screen || !screen->scrollView)
        return;
    const auto& tables = screen->scrollView->tables;
    for (std::size_t tab = 0; tab < tables.size(); ++tab)
        if (tables[tab].get() == &list)
            if (auto bar = footer(static_cast<int>(tab)); bar && bar->chooseButton)
                bar->chooseButton->setSelected(isSel);
}

void MMReleaseViewModel::bottonAllButtonClickWithButton(UIButton& button)
{
    auto list = currentTable();
    if (!list)
        return;
    list->selectedIndexs.clear();
    button.setSelected(!button.isSelected());
    if (button.isSelected()) {
        const int rows = list->data.isArray() ? static_cast<int>(list->data.count()) : 0;
        for (int row = 0; row < rows; ++row)
            list->selectedIndexs.push_back(row);
    }
    list->reloadData();
}

bool MMReleaseViewModel::hasFilter() const
{
    return !searchText.empty() || !start.empty() || !end.empty() || isIndemnity != 0 || !gameName.isMissingOrNull()
        || !gameType.isMissingOrNull() || !gameArea.isMissingOrNull() || !gameService.isMissingOrNull();
}

void MMReleaseViewModel::applyOpenerFilter()
{
    auto screen = vc.lock();
    if (!screen || !screen->isFilter)
        return;
    isIndemnity = 1;
    updateResultBar();
    screen->isFilter = false;
}

void MMReleaseViewModel::openFilter()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto filter = std::make_shared<MMReleaseSearchViewController>();
    filter->searchText = searchText;
    filter->gameArea = gameArea;
    filter->gameService = gameService;
    filter->gameName = gameName;
    filter->gameType = gameType;
    filter->startTime = start;
    filter->endTime = end;
    filter->isNop = isIndemnity == 1;
    const std::weak_ptr<MMReleaseViewModel> weakSelf = weak_from_this();
    filter->callBack = [weakSelf](const std::string& text, const JSON& game, const JSON& type, const JSON& area,
                           const JSON& server, const std::string& startDay, const std::string& endDay, bool indemnity) {
        if (auto self = weakSelf.lock())
            self->applyFilter(text, game, type, area, server, startDay, endDay, indemnity);
    };
    screen->show(filter, nullptr);
}

void MMReleaseViewModel::applyFilter(const std::string& text, const JSON& game, const JSON& type, const JSON& area,
    const JSON& server, const std::string& startDay, const std::string& endDay, bool indemnity)
{
    const int flag = indemnity ? 1 : 0;
    if (type == gameType && area == gameArea && game == gameName && server == gameService && startDay == start
        && endDay == end && text == searchText && flag == isIndemnity)
        return;
    searchText = text;
    gameName = game;
    gameType = type;
    gameArea = area;
    gameService = server;
    start = startDay;
    end = endDay;
    isIndemnity = flag;
    updateResultBar();
    reloadLists();
}

void MMReleaseViewModel::updateResultBar()
{
    if (hasFilter())
        setResultBarShown(true);
}

void MMReleaseViewModel::setResultBarShown(bool shown)
{
    auto screen = vc.lock();
    if (!screen || !screen->resultButton)
        return;
    const CGFloat bar = shown ? MMReleaseViewController::resultBarHeight : 0;
    updateConstraints(screen->resultButton, [bar](ConstraintMaker& make) { make.height.equalTo(bar); });
    if (screen->scrollView)
        screen->scrollView->setContentHeight(TabPagerScrollView::pageHeight() - bar);
}

void MMReleaseViewModel::reloadLists()
{
    auto screen = vc.lock();
    if (!screen || !screen->scrollView)
        return;
    for (const auto& list : screen->scrollView->tables)
        list->isload = false;
    loadIfNeeded(index);
}

void MMReleaseViewModel::clearFilter()
{
    searchText.clear();
    start.clear();
    end.clear();
    gameName = JSON::null();
    gameType = JSON::null();
    gameArea = JSON::null();
    gameService = JSON::null();
    isIndemnity = 0;
    reloadLists();
    setResultBarShown(false);
}

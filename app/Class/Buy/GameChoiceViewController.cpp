/*
 * Implements the choice screen's game, item type, area and server pages. Each page is a child
 * controller, and a page control shows their views by index. The page-control callbacks below
 * supply the page count, the titles and the views. missingChoiceFor tells whether a page may be
 * opened given the choices already made, refusePage shows the refusal, and clearChoice resets a
 * page's selected model.
 */
#include "app/Class/Buy/GameChoiceViewController.h"

#include "app/Class/Buy/MMGameNameTableView.h"
#include "app/Class/Buy/MMGameNameViewController.h"
#include "app/Class/Buy/MMGameNameViewModel.h"
#include "app/Class/Buy/MMGameOptionsTableView.h"
#include "app/Class/Buy/MMGameOptionsViewController.h"
#include "app/Class/Buy/MMGameOptionsViewModel.h"
#include "app/Class/Sell/MMSearchViewController.h"
#include "app/Class/Sell/MMSearchViewModel.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMPageControlStackTitleButton.h"
#include "app/Expand/MMPageControlStackTitleView.h"
#include "app/Expand/MMPageControlView.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/layout/ConstraintBuilder.h"

template <class Page>
std::shared_ptr<Page> GameChoiceViewController::makePage(const std::string& eventId)
{
    // The page is added as a child before its view loads; loading at once makes tableView exist so
    // it can take eventId.
    auto page = std::make_shared<Page>();
    addChildViewController(page);
    page->loadViewIfNeeded();
    if (page->tableView)
        page->tableView->identifier = eventId;
    return page;
}

std::shared_ptr<MMGameNameViewController> GameChoiceViewController::makeGamePage(const std::string& eventId)
{
    return makePage<MMGameNameViewController>(eventId);
}

std::shared_ptr<MMGameOptionsViewController> GameChoiceViewController::makeOptionsPage(const std::string& eventId)
{
    return makePage<MMGameOptionsViewController>(eventId);
}

void GameChoiceViewController::makeHistoryButton()
{
    // A custom bar view is sized by its frame, hence the explicit 68 × 44.
    rightButton = UIButton::create(CGRect { 0, 0, 68, 44 });
    rightButton->setTitle(std::string("历史记录"), UIControlState::Normal);
    rightButton->setTitleColor(UIColor::white(), UIControlState::Normal);
    rightButton->titleLabel()->setFont(UIFont::systemFont(16));
    navigationItem()->setRightBarButtonItem(UIBarButtonItem::createWithCustomView(rightButton));
}

void GameChoiceViewController::makePageControl()
{
    pageControl = MMPageControlView::create();
    pageControl->style = MMPageControlViewTitleStyle::noscroll;
    view()->addSubview(pageControl);
    makeConstraints(pageControl, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    // The aliasing constructor shares the controller's ownership while pointing at this object as
    // the delegate.
    pageControl->setDelegate(std::shared_ptr<MMPageControlViewDelegate>(sharedController(), this));
    // The user cannot swipe between pages.
    pageControl->setScrollEnabled(false);
}

std::optional<std::string> GameChoiceViewController::missingChoiceFor(int page, const JSON& game, const JSON& type,
    const JSON& area)
{
    // Checks run in page order. The area page with neither game nor type chosen gives "请先选择游戏";
    // the server page checks only the area.
    if ((page == typePage || page == areaPage) && game.isNull())
        return "请先选择游戏";
    if (page == areaPage && type.isNull())
        return "请先选择物品类型";
    if (page == serverPage && area.isNull())
        return "请先选择游戏大区";
    return std::nullopt;
}

void GameChoiceViewController::showGameSearch(std::function<void(const JSON& game)> chosen)
{
    auto search = std::make_shared<MMSearchViewController>();
    // The search screen calls `chosen` with the game the user picks.
    search->viewModel->callBack = std::move(chosen);
    show(search, nullptr);
}

void GameChoiceViewController::chooseGame(const JSON& game) const
{
    // Does nothing before the game page exists.
    if (gameNameVC)
        gameNameVC->viewModel->gameName.accept(game);
}

bool GameChoiceViewController::refusePage(const std::string& message)
{
    showMessage(*view(), message);
    // Always returns false, so a caller can return its result as the refusal.
    return false;
}

void GameChoiceViewController::setPageTitle(int page, const std::string& text) const
{
    if (!pageControl || !pageControl->titleView)
        return;
    const auto& buttons = pageControl->titleView->buttons;
    // An index out of range, or a missing button, leaves the titles unchanged.
    if (page >= 0 && page < static_cast<int>(buttons.size()) && buttons[static_cast<std::size_t>(page)])
        buttons[static_cast<std::size_t>(page)]->setTitle(text, UIControlState::Normal);
}

void GameChoiceViewController::showPage(int page) const
{
    if (pageControl)
        pageControl->selectIndex(page);
}

std::shared_ptr<MMGameOptionsViewModel> GameChoiceViewController::pageModel(
    const std::shared_ptr<MMGameOptionsViewController>& page)
{
    // A null page gives a null model, which clearChoice skips.
    return page ? page->viewModel : nullptr;
}

void GameChoiceViewController::clearChoice(const std::shared_ptr<MMGameOptionsViewController>& page)
{
    if (auto model = pageModel(page))
        model->selectedModel.accept(JSON::null());
}

int GameChoiceViewController::numberForPageControlView() { return pageCount; }

std::string GameChoiceViewController::titleForTitleViewIndexWithIndex(int index)
{
    switch (index) {
    case gamePage:
        return gameTitle;
    case typePage:
        return typeTitle;
    case areaPage:
        return areaTitle;
    case serverPage:
        return serverTitle;
    default:
        // An unknown index gets an empty title.
        return {};
    }
}

std::shared_ptr<UIView> GameChoiceViewController::viewForCollectionViewIndexWithIndex(int index)
{
    switch (index) {
    case typePage:
        return gameTyoeVC ? gameTyoeVC->view() : nullptr;
    case areaPage:
        return gameAreaVC ? gameAreaVC->view() : nullptr;
    case serverPage:
        return gameServiceVC ? gameServiceVC->view() : nullptr;
    default:
        // Any index not listed above, gamePage included, shows the game page.
        return gameNameVC ? gameNameVC->view() : nullptr;
    }
}

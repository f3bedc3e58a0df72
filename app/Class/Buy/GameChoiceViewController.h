#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "app/Expand/MMPageControlViewDelegate.h"

class JSON;
class MMGameNameViewController;
class MMGameOptionsViewController;
class MMGameOptionsViewModel;
class MMPageControlView;
class UIButton;

// What the buy and the sell tab share: four pages in a paged container — the game, the goods type,
// the area and the server — under a title bar, with a "历史记录" button in the navigation bar. The
// pages are the buy side's game and option pages, added as child screens; swiping is off, so the
// pages change only through the title bar (whose guard each tab decides) or through the tab's
// view model, which writes the chosen names into the titles.
class GameChoiceViewController : public MMBaseViewController, public MMPageControlViewDelegate {
public:
    static constexpr int pageCount = 4;
    enum Page { gamePage = 0, typePage = 1, areaPage = 2, serverPage = 3 };
    // The title-bar texts of the four pages before anything is chosen.
    static constexpr const char* gameTitle = "游戏名称";
    static constexpr const char* typeTitle = "物品类型";
    static constexpr const char* areaTitle = "游戏大区";
    static constexpr const char* serverTitle = "服务器";

    std::shared_ptr<UIButton> rightButton;
    std::shared_ptr<MMPageControlView> pageControl;
    std::shared_ptr<MMGameNameViewController> gameNameVC;
    std::shared_ptr<MMGameOptionsViewController> gameAreaVC;
    std::shared_ptr<MMGameOptionsViewController> gameServiceVC;
    // The goods-type page.
    std::shared_ptr<MMGameOptionsViewController> gameTyoeVC;

    // Writes a title of the title bar (nothing before the titles exist).
    void setPageTitle(int page, const std::string& text) const;
    // Shows the page and selects its title, without asking the guard.
    void showPage(int page) const;
    // The view model of an option page, when the page exists.
    static std::shared_ptr<MMGameOptionsViewModel> pageModel(const std::shared_ptr<MMGameOptionsViewController>& page);
    // Clears the page's choice (its selectedModel becomes null), which runs the tab's clearing.
    static void clearChoice(const std::shared_ptr<MMGameOptionsViewController>& page);

    // Pushes the game search; a game chosen there goes to `chosen`.
    void showGameSearch(std::function<void(const JSON& game)> chosen);
    // Hands a game to the game page, as a tap on it would: the tab's chain runs from there.
    void chooseGame(const JSON& game) const;

    int numberForPageControlView() override;
    std::string titleForTitleViewIndexWithIndex(int index) override;
    std::shared_ptr<UIView> viewForCollectionViewIndexWithIndex(int index) override;

protected:
    // The game page, added as a child, its list's taps logged under `eventId` (none when empty).
    std::shared_ptr<MMGameNameViewController> makeGamePage(const std::string& eventId);
    std::shared_ptr<MMGameOptionsViewController> makeOptionsPage(const std::string& eventId);
    // The white "历史记录" button (16 points) as the navigation bar's right item.
    void makeHistoryButton();
    // The container without swiping, filling the view, with this screen as its delegate.
    void makePageControl();
    // The guard of a title tap: each page needs the choices before it — a game for the type and
    // area pages, a type for the area page, an area for the server page. The message of the first
    // missing one, or none when the page may be shown.
    static std::optional<std::string> missingChoiceFor(int page, const JSON& game, const JSON& type, const JSON& area);
    // A refused title tap: the message as a toast on the view; always false.
    bool refusePage(const std::string& message);

private:
    template <class Page>
    std::shared_ptr<Page> makePage(const std::string& eventId);
};

#include "app/Class/Sell/MMSearchViewModel.h"

#include <algorithm>

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Sell/MMSearchTableView.h"
#include "app/Class/Sell/MMSearchViewController.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UISearchBar.h"

namespace {

// Lower-cases the ASCII letters only: the names are Chinese or pinyin, and a byte-wise prefix of
// UTF-8 text is a prefix of its characters.
std::string lowercased(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return result;
}

bool startsWith(const JSON& value, const std::string& prefix)
{
    return lowercased(value.stringValue()).starts_with(prefix);
}

} // namespace

JSON MMSearchViewModel::matchingGames(const JSON& games, std::string_view text)
{
    const std::string prefix = lowercased(text);
    JSON matches = JSON::array();
    for (const JSON& game : games.arrayValue()) {
        if (startsWith(game["name"], prefix) || startsWith(game["pinyin"], prefix))
            matches.append(game);
    }
    return matches;
}

void MMSearchViewModel::bind()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto& bag = rx::appSubscriptionBag();
    std::weak_ptr<MMSearchViewModel> weakSelf = weak_from_this();
    if (screen->searchBar)
        bag.insert(screen->searchBar->rxText().bind(serarchText));
    bag.insert(serarchText.skip(1).subscribeWeak(weakSelf,
        [](MMSearchViewModel& model, const std::string& text) { model.filterGames(text); }));
    if (screen->rightButton)
        bag.insert(screen->rightButton->tap().subscribeWeak(weakSelf, [](MMSearchViewModel& model, const rx::Unit&) {
            if (auto shown = model.vc.lock(); shown && shown->navigationController())
                shown->navigationController()->popViewControllerAnimated(true);
        }));
    if (screen->tableView) {
        screen->tableView->callBack = [weakSelf](const JSON& game) {
            if (auto self = weakSelf.lock())
                self->choose(game);
        };
        screen->tableView->scrollCall = [weakSelf] {
            auto self = weakSelf.lock();
            auto shown = self ? self->vc.lock() : nullptr;
            if (shown && shown->searchBar)
                shown->searchBar->resignFirstResponder();
        };
    }
}

void MMSearchViewModel::choose(const JSON& game)
{
    // Kept alive: popping may release the screen, and with it this model.
    auto keepAlive = shared_from_this();
    if (auto screen = vc.lock(); screen && screen->navigationController())
        screen->navigationController()->popViewControllerAnimated(true);
    if (callBack)
        callBack(game);
}

void MMSearchViewModel::filterGames(const std::string& text)
{
    // A text that matches nothing leaves the last results on screen.
    JSON matches = matchingGames(datas.value(), text);
    if (!matches.empty())
        showRows(matches);
}

void MMSearchViewModel::showRows(const JSON& rows)
{
    if (auto screen = vc.lock(); screen && screen->tableView)
        screen->tableView->datas.setValue(rows);
}

void MMSearchViewModel::loadGameList()
{
    auto screen = vc.lock();
    std::weak_ptr<MMSearchViewModel> weakSelf = weak_from_this();
    postShowingProgress(screen ? std::weak_ptr<UIView>(screen->view()) : std::weak_ptr<UIView>(),
        apiCommodityGetGameList(), {}, [weakSelf](const JSON& data) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            self->datas.setValue(data);
            self->showRows(data);
        });
}

void MMSearchViewModel::searchBarSearchButtonClicked(UISearchBar& searchBar)
{
    searchBar.resignFirstResponder();
}

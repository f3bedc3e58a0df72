#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/foundation/JSON.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UISearchBarDelegate.h"

class MMSearchViewController;

// The game search: the full game list from the server (or the opener's preset until it arrives),
// filtered as the user types by the start of the name or of the pinyin. The chosen game goes to
// callBack after the screen has popped itself.
class MMSearchViewModel : public UISearchBarDelegate, public std::enable_shared_from_this<MMSearchViewModel> {
public:
    std::weak_ptr<MMSearchViewController> vc;
    rx::Variable<JSON> datas { JSON::null() };
    rx::Variable<std::string> serarchText { std::string() };
    std::function<void(const JSON& game)> callBack;

    // The search text, the cancel button, the table's taps and scrolling.
    virtual void bind();
    // Shows the games of `datas` that match `text`; when none does the list is empty.
    virtual void filterGames(const std::string& text);
    // POST /api/Commodity/getGameList with the HUD; the reply replaces `datas` and is shown whole.
    virtual void loadGameList();

    // The rows of `games` (an array) whose "name" or else "pinyin" starts with `text`, ignoring
    // case, in their order. An empty text matches every row.
    static JSON matchingGames(const JSON& games, std::string_view text);

    void searchBarSearchButtonClicked(UISearchBar& searchBar) override;

private:
    void showRows(const JSON& rows);
    void choose(const JSON& game);
};

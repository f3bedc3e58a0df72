#pragma once

#include <string>
#include <vector>

#include "app/Class/Buy/GameIndexTableSource.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/PublishSubject.h"
#include "platform/ui/UITableView.h"

// Every game of the marketplace in a grouped list: the row of hot games first (section 0), then one
// section per first letter with its games, and an index at the right edge ("热" and the letters).
// A chosen game is emitted on clickCallBack; a game row chosen in a lettered section is also logged
// under `identifier`. Built in code only: UIView::make<MMGameNameTableView>(frame, Grouped).
class MMGameNameTableView : public UITableView, public GameIndexTableSource {
public:
    MMGameNameTableView(const CGRect& frame, UITableViewStyle style);

    std::string identifier;
    rx::PublishSubject<JSON> clickCallBack;
    // Letter → the games of that letter (a JSON object of arrays).
    rx::BehaviorRelay<JSON> datas { JSON::null() };
    // The hot games (a JSON array).
    rx::BehaviorRelay<JSON> hots { JSON::null() };
    // The letters of the lettered sections, in display order.
    std::vector<std::string> indexs;

    void didCreate() override;

protected:
    const JSON& hotGames() const override { return hots.value(); }
    const std::vector<std::string>& gameLetters() const override { return indexs; }
    const JSON& gamesByLetter() const override { return datas.value(); }
    void hotGameChosen(const JSON& game) override;
    void letterGameChosen(const JSON& game) override;
};

#pragma once

#include "app/Class/Buy/GameIndexTableSource.h"
#include "app/Expand/MMBaseTableView.h"
#include "platform/rx/DisposeBag.h"

// The game-card page's list: the hot games in a row of icons, then every other game under its
// first letter, with "热" and the letters as an index. It shows the base's `hotDatas`, `indexs`
// and `datas` (reloading on every new value of the games) and puts the tapped game into
// `selectedGame`. Made in code only.
class MMBuyGameTableView : public MMBaseTableView, public GameIndexTableSource {
public:
    MMBuyGameTableView(const CGRect& frame, UITableViewStyle style);

    void didCreate() override;

protected:
    const JSON& hotGames() const override { return hotDatas.value(); }
    const std::vector<std::string>& gameLetters() const override { return indexs.value(); }
    const JSON& gamesByLetter() const override { return datas.value(); }
    void hotGameChosen(const JSON& game) override { selectedGame.setValue(game); }
    void letterGameChosen(const JSON& game) override { selectedGame.setValue(game); }

private:
    rx::DisposeBag disposeBag_;
};

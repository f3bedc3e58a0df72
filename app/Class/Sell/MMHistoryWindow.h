#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UIView.h"

class MMHistoryBackView;
class MMNoDataView;

// The overlay of recent choices (game, goods type, area, server) that the buy and sell tabs put
// over their screen: a dimmed view with the list panel along the bottom, 0.7 of the screen high.
// It reports (true, row) for a chosen row and (false, JSON null) for the exit button or a touch on
// the dimmed area; the opener removes it. A row can be deleted, on the server too (the buy or the
// sell history, by isBuy).
class MMHistoryWindow : public UIView {
public:
    using CallBack = std::function<void(bool chosen, const JSON& row)>;

    static std::shared_ptr<MMHistoryWindow> create(const CGRect& frame, const JSON& datas, bool isBuy,
        CallBack callBack);
    // The overlay as its openers show it: made with the bounds of `host` and pinned to all its
    // edges (made alone, with a zero frame, when there is no host).
    static std::shared_ptr<MMHistoryWindow> showOver(UIView* host, const JSON& datas, bool isBuy, CallBack callBack);

    // The four {"name", "id"} rows a history row stands for: game ("gameName", "gameid"), goods
    // type ("commodityName", "commodityType"), area ("areaname", "areaId") and server
    // ("servername", "serverId"), every value as text.
    struct Choice {
        JSON game;
        JSON type;
        JSON area;
        JSON server;
    };
    static Choice choiceOf(const JSON& row);
    // The attributes a chosen history row is logged with.
    static JSON analyticsAttributes(const JSON& row);

    explicit MMHistoryWindow(const CGRect& frame);

    CallBack callBack;
    std::shared_ptr<MMHistoryBackView> contentView;
    bool isBuy = true;

    // POST /api/UserCenter/DelHistoryGame for the row; the list drops it once the server agrees.
    void deleteHistoryGame(const JSON& row, int index);
    // The empty state shown behind an empty list.
    std::shared_ptr<MMNoDataView> noDataView() const;

    void didCreate() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key is the exit button.
    bool accessibilityPerformEscape() override;

private:
    void loadContentView();
    void showRows(const JSON& rows);
    void report(bool chosen, const JSON& row);
};

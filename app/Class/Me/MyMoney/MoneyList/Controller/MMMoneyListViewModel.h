#pragma once

#include <memory>
#include <string>

#include "platform/foundation/JSON.h"

class MMMoneyListFilterWindow;
class MMMoneyListTableView;
class MMMoneyListViewController;
class MMSummaryWindow;

// The model of the fund records screen. It asks for the period's totals and fills the five
// summary headers, follows the selected tab (a menu tap or a swipe, which always agree), loads a
// list the first time its tab is shown, takes a new range from the date-range window and reloads,
// opens the totals by kind from the 全部 header and the withdrawal detail from a 提现 row.
class MMMoneyListViewModel : public std::enable_shared_from_this<MMMoneyListViewModel> {
public:
    std::weak_ptr<MMMoneyListViewController> vc;
    // The open date-range window, until it reports.
    std::shared_ptr<MMMoneyListFilterWindow> picker;
    // The chosen range (yyyy-MM-dd; empty before a choice: the server's default period).
    std::string startTime;
    std::string endTime;
    // The period shown in every summary header.
    std::string timeT = "一个月";
    int isH = 0;
    // The last summary reply.
    JSON summerC = JSON::null();
    // The selected tab, 0 to 4.
    int index = 0;
    // The open summary window, until it closes.
    std::shared_ptr<MMSummaryWindow> summerWindow;

    // Wires the screen (`vc` and its menu, container and right button must exist) and asks for the
    // summary.
    virtual void bindView();
    virtual void showWithdrawDetail(const std::string& tradeNo);
    virtual void showSummaryWindow();
    virtual void showFilterWindow();
    // Reloads the selected tab now and every other one when it is next shown, and the summary.
    virtual void reloadLists();
    virtual void loadSummary();
    virtual void applySummary(const JSON& data);
    virtual ~MMMoneyListViewModel() = default;

    // A range confirmed in the date-range window.
    void applyRange(const std::string& start, const std::string& end, const std::string& dayCount, int history);
    // A tab chosen in the menu, or a page a swipe came to rest on.
    void menuDidSelect(int tab);
    void swipeDidEnd(int page);

private:
    std::shared_ptr<MMMoneyListTableView> table(int tab) const;
    // Starts the list's first load unless it has loaded since it was last marked unloaded.
    void loadIfNeeded(int tab) const;
    // Loads the list again from page 1.
    void reloadList(int tab) const;

    // Counts summary requests, so the reply of an older one is dropped.
    unsigned summaryGeneration_ = 0;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Expand/TabPagerScrollView.h"

class MMMoneyListSummaryView;
class MMMoneyListTableView;

// The paged container of the fund records: one page per tab (全部, 充值, 提现, 购买, 出售), each a
// summary header over its list. Every list sends the container's range (startTime, endTime, isH)
// as it stands at each request. A swipe that comes to rest emits its page on selectSignal (also
// when the page did not change; moving the container from code emits nothing); a tapped row of
// the 提现 list emits its trade number on pushSignal. Made in code only, with
// UIView::make<MMMoneyListScrollView>(); the owner lays it out.
class MMMoneyListScrollView : public TabPagerScrollView {
public:
    static constexpr int pageCount = 5;
    // The accountType of each tab's list.
    static constexpr const char* accountTypes[pageCount] = { "-1", "0", "1", "2", "3" };
    // The tab whose rows open their withdrawal.
    static constexpr int withdrawalPage = 2;

    explicit MMMoneyListScrollView(const CGRect& frame = CGRectZero);

    rx::PublishSubject<std::string> pushSignal;
    std::string startTime;
    std::string endTime;
    int isH = 0;
    std::vector<std::shared_ptr<MMMoneyListTableView>> tables;
    std::vector<std::shared_ptr<MMMoneyListSummaryView>> summarys;

    void didCreate() override;
    virtual void setupSummaryViews();
    virtual void setupTables();
    virtual void setupContentView();
};

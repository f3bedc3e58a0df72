/*
 * Builds the five-page fund-record container when it is created, in a fixed order: the content
 * view sized for pageCount pages, then one list per page, then one summary header per page. Each
 * list reads startTime, endTime and isH through closures that hold only a weak reference, so every
 * request sends the container's current values. A container that is already gone yields empty
 * texts and 0.
 */
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListScrollView.h"

#include <cmath>

#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListHeaderViewMenu.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListSummaryView.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListTableView.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMMoneyListScrollView::MMMoneyListScrollView(const CGRect& frame)
    : TabPagerScrollView(frame)
{
}

void MMMoneyListScrollView::didCreate()
{
    // The base setup runs first, so the content view can be made on a ready pager.
    TabPagerScrollView::didCreate();
    setupContentView();
    setupTables();
    setupSummaryViews();
}

void MMMoneyListScrollView::setupContentView()
{
    makeContentView(pageCount);
}

void MMMoneyListScrollView::setupTables()
{
    // The lists belong to this container, so capturing it strongly in their closures would keep
    // both alive.
    const std::weak_ptr<MMMoneyListScrollView> weakSelf = std::static_pointer_cast<MMMoneyListScrollView>(sharedView());
    for (int page = 0; page < pageCount; ++page) {
        auto table = UIView::make<MMMoneyListTableView>(CGRectZero, UITableViewStyle::Grouped);
        table->status = accountTypes[page];
        tables.push_back(table);
        // The summary height given here is the same 70 points that setupSummaryViews gives each
        // header.
        addPage(table, page, MMMoneyListSummaryView::height);
        table->getStartTime = [weakSelf] {
            auto self = weakSelf.lock();
            return self ? self->startTime : std::string();
        };
        table->getEndTime = [weakSelf] {
            auto self = weakSelf.lock();
            return self ? self->endTime : std::string();
        };
        table->getIsHis = [weakSelf] {
            auto self = weakSelf.lock();
            return self ? self->isH : 0;
        };
        // Only page 2 gets a row-tap handler. On the other lists a tap does nothing.
        if (page == withdrawalPage)
            table->callBack = [weakSelf](const JSON& row) {
                if (auto self = weakSelf.lock())
                    self->pushSignal.onNext(row["tradeNo"].stringValue());
            };
    }
}

void MMMoneyListScrollView::setupSummaryViews()
{
    for (int page = 0; page < pageCount; ++page) {
        // If the registry yields no header, the loop stops, so `summarys` can hold fewer than
        // pageCount entries and the later pages get no header.
        auto header = InterfaceRegistry::shared().load(MMMoneyListSummaryView::interfaceName).last<MMMoneyListSummaryView>();
        if (!header)
            return;
        summarys.push_back(header);
        contentView->addSubview(header);
        // Each header sits one screen width further along: on a 375-point screen, page 2 starts at
        // 750.
        const CGFloat left = page * kScreenWidth();
        makeConstraints(header, [left](ConstraintMaker& make) {
            make.top.equalToSuperview();
            make.height.equalTo(MMMoneyListSummaryView::height);
            make.left.equalToSuperview().offset(left);
            make.width.equalTo(kScreenWidth());
        });
    }
}

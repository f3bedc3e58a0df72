#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListScrollView.h"

#include <cmath>

#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListHeaderViewMenu.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListSummaryView.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListTableView.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// The height of a page: the screen below the navigation bar and the tab menu.
CGFloat pageHeight()
{
    const CGFloat bars = kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? 88 : 64;
    return kScreenHeight() - bars - MMMoneyListHeaderViewMenu::height;
}

} // namespace

MMMoneyListScrollView::MMMoneyListScrollView(const CGRect& frame)
    : UIScrollView(frame)
{
}

void MMMoneyListScrollView::didCreate()
{
    UIScrollView::didCreate();
    setPagingEnabled(true);
    setBounces(false);
    setShowsHorizontalScrollIndicator(false);
    setDelegate(std::static_pointer_cast<MMMoneyListScrollView>(sharedView()));
    setupContentView();
    setupTables();
    setupSummaryViews();
}

void MMMoneyListScrollView::setupContentView()
{
    contentView = UIView::create();
    addSubview(contentView);
    const CGSize size { pageCount * kScreenWidth(), pageHeight() };
    makeConstraints(contentView, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview();
        make.size.equalTo(size);
    });
    setContentSize(size);
}

void MMMoneyListScrollView::setupTables()
{
    const std::weak_ptr<MMMoneyListScrollView> weakSelf = std::static_pointer_cast<MMMoneyListScrollView>(sharedView());
    for (int page = 0; page < pageCount; ++page) {
        auto table = UIView::make<MMMoneyListTableView>(CGRectZero, UITableViewStyle::Grouped);
        table->status = accountTypes[page];
        tables.push_back(table);
        contentView->addSubview(table);
        const CGFloat left = page * kScreenWidth();
        makeConstraints(table, [left](ConstraintMaker& make) {
            make.top.equalToSuperview().offset(MMMoneyListSummaryView::height);
            make.bottom.equalToSuperview();
            make.left.equalToSuperview().offset(left);
            make.width.equalTo(kScreenWidth());
        });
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
        auto header = InterfaceRegistry::shared().load(MMMoneyListSummaryView::interfaceName).last<MMMoneyListSummaryView>();
        if (!header)
            return;
        summarys.push_back(header);
        contentView->addSubview(header);
        const CGFloat left = page * kScreenWidth();
        makeConstraints(header, [left](ConstraintMaker& make) {
            make.top.equalToSuperview();
            make.height.equalTo(MMMoneyListSummaryView::height);
            make.left.equalToSuperview().offset(left);
            make.width.equalTo(kScreenWidth());
        });
    }
}

void MMMoneyListScrollView::scrollViewDidEndDecelerating(UIScrollView&)
{
    const CGFloat width = bounds().width();
    if (width <= 0)
        return;
    selectSignal.onNext(static_cast<int>(contentOffset().x / width));
}

/*
 * Registers the three interface builders that these windows load: the button view's, the filter
 * panel's and the summary row's.
 */
#include "app/Class/Alert/MoneyList/MoneyListWindows.h"

#include "app/Class/Alert/MoneyList/MMMoneyListButtonView.h"
#include "app/Class/Alert/MoneyList/MMMoneyListFilterView.h"
#include "app/Class/Alert/MoneyList/MMSummaryViewCell.h"

void registerMoneyListWindows()
{
    MMMoneyListButtonView::registerInterface();
    MMMoneyListFilterView::registerInterface();
    MMSummaryViewCell::registerInterface();
}

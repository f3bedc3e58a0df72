/*
 * Registers the fund records menu, summary header and list cell, so each can later be loaded by
 * its interface name.
 */
#include "app/Class/Me/MyMoney/MoneyList/FundRecordsModule.h"

#include "app/Class/Me/MyMoney/MoneyList/View/KSMMFundsListTableViewCell.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListHeaderViewMenu.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListSummaryView.h"

void registerFundRecordsModule()
{
    MMMoneyListHeaderViewMenu::registerInterface();
    MMMoneyListSummaryView::registerInterface();
    KSMMFundsListTableViewCell::registerInterface();
}

/*
 * Gathers the wallet's interface registrations into one call. It runs registerInterface of each of
 * the seven classes, the header view and the row cell first and then the five screens. The calls
 * pass nothing between them, so their order carries no meaning.
 */
#include "app/Class/Me/MyMoney/WalletModule.h"

#include "app/Class/Me/MyMoney/KSMMRechargeViewController.h"
#include "app/Class/Me/MyMoney/KSMMUpdateAlipayViewController.h"
#include "app/Class/Me/MyMoney/KSMMUpdateCardInfoViewController.h"
#include "app/Class/Me/MyMoney/KSMMWithDrawalViewController.h"
#include "app/Class/Me/MyMoney/MMMyMoneyHeaderView.h"
#include "app/Class/Me/MyMoney/MMMyMoneyTableViewCell.h"
#include "app/Class/Me/MyMoney/MMWDDetailViewController.h"

void registerWalletModule()
{
    MMMyMoneyHeaderView::registerInterface();
    MMMyMoneyTableViewCell::registerInterface();
    KSMMRechargeViewController::registerInterface();
    MMWDDetailViewController::registerInterface();
    KSMMWithDrawalViewController::registerInterface();
    KSMMUpdateCardInfoViewController::registerInterface();
    KSMMUpdateAlipayViewController::registerInterface();
}

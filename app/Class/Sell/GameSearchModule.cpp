#include "app/Class/Sell/GameSearchModule.h"

#include "app/Class/Sell/MMHistoryBackView.h"
#include "app/Class/Sell/MMHistoryTableViewCell.h"
#include "app/Class/Sell/MMSearchHistoryView.h"
#include "app/Class/Sell/MMSearchTableViewCell.h"

void registerGameSearchModule()
{
    MMSearchTableViewCell::registerInterface();
    MMHistoryBackView::registerInterface();
    MMHistoryTableViewCell::registerInterface();
    MMSearchHistoryView::registerInterface();
}

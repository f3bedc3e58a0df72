#include "app/Class/Home/ReaCenter/Center/MMReaCenterScrollView.h"

#include "app/Class/Home/ReaCenter/Center/MMReaCenterMenuView.h"

MMReaCenterScrollView::MMReaCenterScrollView(const CGRect& frame)
    : TabPagerScrollView(frame)
{
}

void MMReaCenterScrollView::didCreate()
{
    TabPagerScrollView::didCreate();
    makeContentView(pageCount, pageHeight(MMReaCenterMenuView::menuHeight));
}

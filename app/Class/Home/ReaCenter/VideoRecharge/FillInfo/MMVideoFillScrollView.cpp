/*
 * Turns off bouncing after the base setup, so the order form stops at its edges.
 */
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillScrollView.h"

MMVideoFillScrollView::MMVideoFillScrollView(const CGRect& frame)
    : UIScrollView(frame)
{
}

void MMVideoFillScrollView::didCreate()
{
    UIScrollView::didCreate();
    setBounces(false);
}

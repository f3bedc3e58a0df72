#pragma once

class UIViewController;

// The back action of the screens an order list opens for one order (the goods order detail, the
// order chat page): back to the nearest bought-goods list, sold-goods list, goods list, goods
// detail, listings or cart below the screen on its navigation stack; with none, one level.
void popToOrderListAnchor(UIViewController& screen);

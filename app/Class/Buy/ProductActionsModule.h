#pragma once

// Registers what the goods lists' row actions need: the product action menu, the image browsers,
// the similar-goods card and rows, and the goods list's handler of adverts, retail rows, row
// actions, pickers and menu (MMProductListRowActions). Calling it again changes nothing.
void registerProductActionsModule();

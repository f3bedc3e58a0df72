#pragma once

// Registers the interface files of the game search, of its search-history panel and of the
// recent-choices overlay, which the buy and sell tabs share. Calling it again changes nothing.
void registerGameSearchModule();

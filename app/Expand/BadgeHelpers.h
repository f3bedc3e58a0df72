#pragma once

// The red dot over the Me tab: shown while the user has unread messages or orders that need them.
// The dot is made on first use (hiding it first still makes it once). Nothing happens unless the
// key window's root is the tab bar. Main thread only.
void setTabBadgeHidden(bool hidden);
void showTabBadge();
void hideTabBadge();

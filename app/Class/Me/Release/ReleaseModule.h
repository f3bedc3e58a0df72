#pragma once

// Registers the interface files of the seller's listings: the status menu, the listing card and
// the filter screen. Calling it again changes nothing.
void registerReleaseModule();

#pragma once

// Registers the interface files of the fund records screen: the tab menu, the summary header and
// the record row. The program and the tests call it before the screen is shown; calling it again
// changes nothing.
void registerFundRecordsModule();

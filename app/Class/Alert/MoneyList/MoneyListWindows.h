#pragma once

// Registers the interface files of the fund records' pop-up windows: the date-range panel, the
// time-range choices and the fund summary's row. The order search and the listing filter open the
// date-range window too. The program and the tests call it before the first of these windows is
// shown; calling it again changes nothing.
void registerMoneyListWindows();

#pragma once

// Registers the in-app web page's interface file, and the screens its link router and the jump
// router open that are made from interface files or by class name (the two cashiers, the account
// page, the wallet, order, recharge, listing, settings, feedback and certification screens). The
// login screen they open comes with the account module (registerAccountModule). The program and the tests call it before opening a web page or routing
// a jump; calling it again changes nothing.
void registerWebPageModule();

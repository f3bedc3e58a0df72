#pragma once

// Registers the interface files of the recharge centre's pages: the card order form, the amount
// cell, the video product row and the video order form. Calling it again changes nothing.
void registerRechargeModule();

#pragma once

// Registers the interface files of the wallet: its header and rows, the top-up, the withdrawal,
// the withdrawal detail and the payout-account screens.
void registerWalletModule();

#pragma once

// Registers the interface files of the cart: its header and footer bars, its two row kinds and
// the quantity window's panel. The program and the tests call it before the cart is shown;
// calling it again changes nothing.
void registerCartModule();

#pragma once

// Registers the buy tab's screens under their class names (the buy options screen, the goods
// list) and the interface files of the game pickers, the game search and the area and server
// picker. Calling it again changes nothing.
void registerBuyModule();

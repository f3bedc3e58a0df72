#pragma once

// The order lists' menus and rows and the order centre's interface files.
void registerOrdersModule();

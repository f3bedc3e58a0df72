#pragma once

// The order lists' menus and rows, the order centre's and the order details' interface files.
void registerOrdersModule();

#pragma once

// Registers the interface files of the goods list and its filter screen (rows, filter panel
// cells, filter sheet). The program and the tests call it before a goods list opens; calling it
// again changes nothing.
void registerProductListModule();

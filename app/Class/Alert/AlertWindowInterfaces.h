#pragma once

// Registers the interface files of the list picker and the drop-down menu windows (their list
// views and cells) with the InterfaceRegistry. The program and the tests call it once before
// showing either window; calling it again changes nothing.
void registerAlertWindowInterfaces();

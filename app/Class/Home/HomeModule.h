#pragma once

// Registers the home screen under its class name and the interface files of its views. The
// program and the tests call it before the tab bar is built; calling it again changes nothing.
void registerHomeModule();

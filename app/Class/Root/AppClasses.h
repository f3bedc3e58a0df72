#pragma once

// Registers the classes the app makes by name (the application delegate, the tab bar's screens)
// with the class registry. Safe to call more than once.
void registerAppClasses();

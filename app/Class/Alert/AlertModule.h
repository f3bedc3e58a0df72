#pragma once

// Registers the interface files of the app-wide confirm window (its card, "MMLoginAlertView").
// The program and the app's tests call it with the other modules' registrations, before the first
// confirm window is shown. Safe to call more than once.
void registerAlertModule();

#pragma once

// Registers the interface files of the app-wide windows' panels: the confirm window's card
// ("MMLoginAlertView"), the verification-code panel ("MMValidView") and the fingerprint panel
// ("MMTouchIdView").
// The program and the app's tests call it with the other modules' registrations, before the first
// confirm window is shown. Safe to call more than once.
void registerAlertModule();

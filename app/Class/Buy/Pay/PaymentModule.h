#pragma once

// Registers the payment screens' interface files (the two cashiers and the payment result) and
// the cashiers' class names. The program and the app's tests call it with the other modules'
// registrations. Safe to call more than once.
void registerPaymentModule();

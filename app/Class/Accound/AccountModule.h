#pragma once

// Registers the login screen (its interface file and class name) and the screens it opens.
// Calling it again changes nothing.
void registerAccountModule();

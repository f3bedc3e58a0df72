#pragma once

// Registers the account screens: the login screen and the screens it opens (interface files and
// class names).
// Calling it again changes nothing.
void registerAccountModule();

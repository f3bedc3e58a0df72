#pragma once

// Registers the interface files of the Me tab's screens and rows.
void registerMeModule();

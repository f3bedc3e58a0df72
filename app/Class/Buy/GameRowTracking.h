#pragma once

#include <string>

#include "platform/foundation/JSON.h"

// The analytics event of a chosen row in the game pickers: `eventId` with {"name": the row's
// "name" text, "" when missing}. An empty id names no event, so nothing is sent for it.
void trackGameRowChoice(const std::string& eventId, const JSON& row);

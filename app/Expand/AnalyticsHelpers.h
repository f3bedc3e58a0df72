#pragma once

#include <string>

#include "platform/foundation/JSON.h"

// Analytics events, ids of the form "KS630_" + area + "_" + action. Both calls return at once and
// hand the event to the analytics service from the global queue, so the caller never waits and
// events of one screen may arrive in another order. Safe from any thread.
void trackEvent(const std::string& eventId);
// `attributes` is a JSON object whose keys are passed on as they are.
void trackEventWithAttributes(const std::string& eventId, const JSON& attributes);

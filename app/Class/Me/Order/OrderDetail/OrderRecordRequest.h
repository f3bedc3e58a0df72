#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/JSON.h"

class UIViewController;

// How the card, phone and video details ask for an order: POST to the endpoint with the number
// both in the address ("?orderNo=", percent-encoded, so a number can never change what the
// address means) and in the form, with "请稍等..." on the screen's view while it runs and a failure
// toasted for a second. `loaded` gets the reply's data; nothing runs once the screen has gone.
void loadOrderRecord(const std::shared_ptr<UIViewController>& screen, const std::string& endpoint,
    const std::string& orderNo, std::function<void(const JSON& data)> loaded);

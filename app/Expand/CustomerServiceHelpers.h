#pragma once

#include <functional>
#include <memory>

#include "platform/sdk/CustomerServiceChat.h"

class UINavigationController;
class UIViewController;

// Opens the customer-service chat of the app's settings id on the navigation controller, pushed
// and animated, titled "在线客服". Without a navigation controller, or when the chat service has no
// chat to give, nothing is shown and nothing is said.
void openCustomerServiceChat(const std::shared_ptr<UINavigationController>& navigationController);

// Turns a chat the service opened into the screen that shows it. The app installs one that opens
// the chat host's page in its in-app web page; until then (and in tests) a plain screen with the
// chat's title stands in.
using CustomerServiceChatScreenMaker = std::function<std::shared_ptr<UIViewController>(const CustomerServiceChat&)>;
void setCustomerServiceChatScreenMaker(CustomerServiceChatScreenMaker maker);

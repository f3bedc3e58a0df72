#pragma once

#include <memory>
#include <string>

class UINavigationController;

// Asks in the confirm window whether to contact customer service about `message` ("联系客服" /
// "取消", closing on either) and waits for the answer; "联系客服" opens the customer-service chat on
// the navigation controller (nothing opens without one). True when the user chose the chat.
bool offerCustomerService(const std::string& message, const std::shared_ptr<UINavigationController>& navigationController);

// The navigation controller of the selected tab, when the key window shows the tab bar and its
// selected tab is one; else none.
std::shared_ptr<UINavigationController> selectedTabNavigationController();

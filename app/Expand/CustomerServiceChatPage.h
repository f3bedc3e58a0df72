#pragma once

// Shows the customer-service chat as the chat host's page inside the app, titled as the chat asks
// ("在线客服"), without the session's signed keys (CustomerServiceChatViewController). Installed once at start-up by the program; tests keep the plain stand-in.
void installCustomerServiceChatPage();

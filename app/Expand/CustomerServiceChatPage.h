#pragma once

// Shows the customer-service chat as the chat host's page in the in-app web page, titled as the
// chat asks ("在线客服"). Installed once at start-up by the program; tests keep the plain stand-in.
void installCustomerServiceChatPage();

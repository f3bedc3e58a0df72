#pragma once

#include <string>
#include <string_view>

// The push service addresses a signed-in user by one alias, registered for each kind of notice
// the server sends (payments, completed orders, customer service, deliveries).

// "KS630" followed by the user id.
std::string pushAlias(std::string_view userId);

// Registers the user's alias for the five notice types, in the order KS630, PayOrder,
// CompleteOrder, SendToTelKefu, Delivery. The push service's answers are ignored.
void setPushAliases(std::string_view userId);

// Removes the user's alias for the five notice types, in the order KS630, Delivery,
// SendToTelKefu, CompleteOrder, PayOrder. The push service's answers are ignored.
void removePushAliases(std::string_view userId);

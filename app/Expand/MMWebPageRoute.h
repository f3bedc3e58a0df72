#pragma once

#include <string>

#include "platform/foundation/JSON.h"

// What the in-app web page does with one navigation of its page (MMWebPageRouter decides it).
struct MMWebPageRoute {
    enum class Action {
        load,             // let the web view load it
        refuse,           // not loaded, nothing else happens
        statusMessage,    // a status message of the page: `status` holds it (missing when unreadable)
        applyCertify,     // the certification application screen
        payOrder,         // hand the order `orderNo` of type `orderType` to the cashier
        backFromSearch,   // leave the page (one level up)
        showReleaseList,  // the seller's listings screen
        invalidCommodity, // the listing's number is not valid
        backToCommodity,  // leave the page and tell the opener
        login,            // the page asks for a login
        openExternally,   // open `url` in the system browser
        alipayAccount,    // the Alipay account page
        bankCard,         // the bank-card page
        fundRecords,      // the wallet screen
    };

    Action action = Action::refuse;
    JSON status;
    std::string orderNo;
    std::string orderType;
    std::string url;

    // Whether the web view may load the navigation.
    bool allowsLoad() const { return action == Action::load; }
};

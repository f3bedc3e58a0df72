#pragma once

#include <string>

// How the chat screen is shown and what it carries; the app fills it in before the screen opens.
struct CustomerServiceChatOptions {
    // Pushed on a navigation stack rather than presented.
    bool pushMode = true;
    std::string title;
    std::string pageURL;
    std::string extraBusinessParams;
    std::string agentId;
    // "-1" lets the service pick any agent of the site.
    std::string singleChatFlag;
};

// A chat screen the service opened: which chat, for which user, configured how. The app turns it
// into the page it shows.
struct CustomerServiceChat {
    std::string siteId;
    std::string settingsId;
    // Empty while nobody is logged in to the chat service.
    std::string userId;
    std::string userName;
    std::string userLevel;
    CustomerServiceChatOptions options;
};

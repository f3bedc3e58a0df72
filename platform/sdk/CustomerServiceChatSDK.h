#pragma once

#include <memory>
#include <string>

// The customer-service chat's client. The session tells it who the user is, so that agents see
// the marketplace's user id in their conversations, and when that user leaves.
//
// One instance serves the process (shared()); tests install a recording one with setShared().
// The default does nothing until the desktop chat stand-in exists.
class CustomerServiceChatSDK {
public:
    virtual ~CustomerServiceChatSDK() = default;

    virtual void login(const std::string& userId, const std::string& userName, const std::string& userLevel) = 0;
    virtual void logout() = 0;

    static CustomerServiceChatSDK& shared();
    // Installs the instance shared() returns; nullptr goes back to the default.
    static void setShared(std::shared_ptr<CustomerServiceChatSDK> sdk);
};

#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/service/ServiceClient.h"
#include "tests/service/ServiceThread.h"

// A fresh demo service for each test, and a client that talks to it as the app does.
class ServiceTest : public ::testing::Test {
protected:
    ServiceTest();

    // The password as the app puts it into the login request: RSA blocks of the key size with
    // PKCS #1 v1.5 padding, base64, then percent-escaped with the app's set (the form encoding
    // escapes it once more).
    std::optional<std::string> encryptedLikeTheApp(const std::string& password) const;
    // Logs in through the API and returns the token ("" when the login failed).
    std::string logIn(const std::string& userId = "demo", const std::string& password = "demo123");

    // Where an order string or services text says the payment service reports the payment: the
    // path and query on this service ("" when it names none).
    static std::string noticeAddress(const std::string& orderText);
    // The payment service's report of a payment to that address.
    JSON reportPaid(const std::string& address, const std::string& tradeStatus = "TRADE_SUCCESS");
    // Pays the user's order through Alipay alone, as the cashier asks, and reports it paid as the
    // payment service does; the report's reply.
    JSON payOutside(const std::string& token, const std::string& orderNo);

    ServiceThread service;
    ServiceClient client;
};

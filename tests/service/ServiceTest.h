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

    ServiceThread service;
    ServiceClient client;
};

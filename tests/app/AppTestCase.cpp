#include "tests/app/AppTestCase.h"

#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Settings.h"
#include "platform/ui/UIDevice.h"

void AppTestCase::SetUp()
{
    UserDefaults::setStandard(defaults);
    Keychain::setShared(keychain);
    Settings settings;
    for (const char* host : { "apiBaseURL", "webBaseURL", "userCenterBaseURL", "chatBaseURL" })
        settings.set(host, server.baseURL());
    settings.set(Settings::Key::clientId, clientId);
    settings.set(Settings::Key::requestSigningKey, signingKey);
    Settings::setShared(settings);
    EndpointTable::resetForTesting();
    UIDevice::current().setIdentifierForVendor(std::string(vendorId));
    KSMMApp::resetSharedForTesting();
}

void AppTestCase::TearDown()
{
    KSMMApp::resetSharedForTesting();
    RunLoop::resetForTesting();
    Clock::install(nullptr);
    sdks.reset();
    Settings::resetShared();
    EndpointTable::resetForTesting();
    UserDefaults::setStandard(UserDefaults::inMemory());
    Keychain::setShared(Keychain::inMemory());
}

RequestSuccess AppTestCase::recordSuccess()
{
    return [this](const JSON& data, const std::string& message) {
        outcomes.push_back({ true, data, std::nullopt, message, DispatchQueue::isMainThread() });
    };
}

RequestFailure AppTestCase::recordFailure()
{
    return [this](const Error& error, const std::string& message) {
        outcomes.push_back({ false, JSON(), error, message, DispatchQueue::isMainThread() });
    };
}

bool AppTestCase::waitForOutcomes(std::size_t count, double timeoutSeconds)
{
    return RunLoop::runUntil([&] { return outcomes.size() >= count; }, timeoutSeconds);
}

void AppTestCase::pumpBriefly()
{
    RunLoop::runUntil([] { return false; }, 0.2);
}

void AppTestCase::relaunch()
{
    KSMMApp::resetSharedForTesting();
}

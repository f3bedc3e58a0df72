#include "tests/app/AppTestCase.h"

#include "app/Class/Root/KSMMApp.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/RunLoop.h"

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

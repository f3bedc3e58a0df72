#include "service/ServiceLog.h"

#include <iostream>
#include <mutex>

namespace ServiceLog {

namespace {

std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<void(const std::string&)>& installedSink()
{
    static std::function<void(const std::string&)> sink;
    return sink;
}

} // namespace

void line(const std::string& text)
{
    std::lock_guard lock(sinkMutex());
    if (const auto& sink = installedSink()) {
        sink(text);
        return;
    }
    std::cout << "ksmm-demo-service: " << text << std::endl;
}

void setSink(std::function<void(const std::string&)> sink)
{
    std::lock_guard lock(sinkMutex());
    installedSink() = std::move(sink);
}

} // namespace ServiceLog

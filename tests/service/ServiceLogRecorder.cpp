#include "tests/service/ServiceLogRecorder.h"

#include <regex>

#include "service/ServiceLog.h"

ServiceLogRecorder::ServiceLogRecorder()
{
    ServiceLog::setSink([this](const std::string& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
}

ServiceLogRecorder::~ServiceLogRecorder()
{
    ServiceLog::setSink({});
}

std::string ServiceLogRecorder::lastCode() const
{
    std::lock_guard lock(mutex_);
    static const std::regex code("验证码 ([0-9]{6}) ");
    std::smatch match;
    return !lines_.empty() && std::regex_search(lines_.back(), match, code) ? std::string(match[1]) : std::string();
}

std::string ServiceLogRecorder::lastImageCode() const
{
    std::lock_guard lock(mutex_);
    static const std::regex code("图形验证码 ([0-9]{4})");
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        std::smatch match;
        if (std::regex_search(*line, match, code))
            return match[1];
    }
    return {};
}

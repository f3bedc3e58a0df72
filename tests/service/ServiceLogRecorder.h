#pragma once

#include <mutex>
#include <string>
#include <vector>

// Keeps the lines the service logs while it lives (the service logs verification codes instead of
// sending them). Only one may live at a time.
class ServiceLogRecorder {
public:
    ServiceLogRecorder();
    ~ServiceLogRecorder();
    ServiceLogRecorder(const ServiceLogRecorder&) = delete;
    ServiceLogRecorder& operator=(const ServiceLogRecorder&) = delete;

    // The six-digit code the last line logged names; "" when it names none.
    std::string lastCode() const;
    // The four-digit image code the latest image-code line names; "" when none was logged.
    std::string lastImageCode() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

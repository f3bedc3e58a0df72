#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <glib.h>

#include "tests/support/EventWait.h"

// The demo service program running beside a test or a benchmark, started as the run script starts
// it: on a free port, writing the app's settings for this run to a file. The object owns the
// process: it is stopped (SIGTERM, SIGKILL if it lingers) and reaped when the object goes, also
// when a test fails half-way, and the kernel kills it should the test process die first.
class DemoServiceProcess {
public:
    // Starts `executable` with this data folder and waits up to `timeoutSeconds` for its
    // "listening on" line; baseURL() is empty and error() says why when that does not come.
    DemoServiceProcess(const std::string& executable, const std::filesystem::path& dataFolder,
        const std::filesystem::path& settingsFile, double timeoutSeconds = eventWaitSeconds);
    ~DemoServiceProcess();
    DemoServiceProcess(const DemoServiceProcess&) = delete;
    DemoServiceProcess& operator=(const DemoServiceProcess&) = delete;

    // "http://127.0.0.1:PORT" once the program serves (the settings file is complete by then).
    const std::string& baseURL() const { return baseURL_; }
    const std::string& error() const { return error_; }

    // Reads the program's log lines from where the last read stopped until one contains `text`
    // and returns it; none at the end of the output or after `timeoutSeconds`.
    std::optional<std::string> waitForLogLine(std::string_view text, double timeoutSeconds = eventWaitSeconds);

private:
    // Reads the program's output up to the end of the next line; false on end of output or
    // time-out.
    bool readLine(double timeoutSeconds, std::string& line);
    void stop();

    GPid pid_ = 0;
    bool running_ = false;
    int output_ = -1;
    std::string baseURL_;
    std::string error_;
};

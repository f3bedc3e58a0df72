#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include <glib.h>

// The demo service's program started as scripts start it (writing the app's settings to a file),
// stopped when the test ends.
class RunningProgram {
public:
    struct Options {
        // The program's limit of open descriptors; the inherited one when none.
        std::optional<unsigned> descriptorLimit;
        // Where its standard error goes; the test's own when empty.
        std::string errorFile;
    };

    explicit RunningProgram(const std::string& settingsFile, const Options& options = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The first line the program prints (it announces its address once it serves).
    std::string firstLine();
    // The address it announces in its first line ("http://127.0.0.1:PORT"); empty when none.
    std::string baseURL();
    // The port of that address; 0 when none.
    std::uint16_t port();

    // What the running program holds, read from /proc: resident memory in megabytes, threads, open
    // descriptors, and the processor time it has used (user and system) in seconds.
    long residentMegabytes() const;
    long threads() const;
    long openDescriptors() const;
    double processorSeconds() const;

private:
    static void setUpChild(gpointer options);

    Options options_;
    bool started_ = false;
    GPid pid_ = 0;
    FILE* output_ = nullptr;
    std::string baseURL_;
};

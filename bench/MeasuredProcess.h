#pragma once

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// One run of a program to its end, as the system accounts for it: the wall time from start to
// exit, the processor time it used (user and system) and its peak resident memory.
struct ProcessRun {
    double wallMilliseconds = 0;
    double cpuMilliseconds = 0;
    double peakMiB = 0;
    // Why the run does not count (it could not start, or it failed); none when it exited with 0.
    std::optional<std::string> failure;
};

inline double milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_usec) / 1000;
}

// Runs the program with this process's environment and its output thrown away.
inline ProcessRun runMeasured(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    ProcessRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        run.failure = "cannot start " + arguments[0] + ": " + std::strerror(spawnError);
        return run;
    }
    int status = 0;
    rusage usage {};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) { }
    run.wallMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.cpuMilliseconds = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024; // kilobytes on Linux
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.failure = arguments[0] + " failed";
    return run;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs of one program, summarised by their medians.
struct ProcessRuns {
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> peak;

    void add(const ProcessRun& run)
    {
        wall.push_back(run.wallMilliseconds);
        cpu.push_back(run.cpuMilliseconds);
        peak.push_back(run.peakMiB);
    }
};

#include "tests/support/DemoServiceProcess.h"

#include <cerrno>
#include <chrono>
#include <string_view>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::string_view announcement = "ksmm-demo-service listening on ";
// How long a stopped program may take to exit before it is killed outright.
constexpr auto exitGracePeriod = std::chrono::seconds(5);

// Runs in the child between fork and exec: the program must not outlive a crashed test.
void dieWithParent(gpointer)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

} // namespace

DemoServiceProcess::DemoServiceProcess(const std::string& executable, const std::filesystem::path& dataFolder,
    const std::filesystem::path& settingsFile, double timeoutSeconds)
{
    const std::vector<std::string> arguments { executable, "--port", "0", "--data", dataFolder.string(),
        "--write-settings", settingsFile.string() };
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    GError* spawnError = nullptr;
    running_ = g_spawn_async_with_pipes(nullptr, argv.data(), nullptr, G_SPAWN_DO_NOT_REAP_CHILD, dieWithParent,
        nullptr, &pid_, nullptr, &output_, nullptr, &spawnError);
    if (!running_) {
        error_ = std::string("cannot start ") + executable + ": " + (spawnError ? spawnError->message : "unknown error");
        g_clear_error(&spawnError);
        return;
    }
    std::string line;
    if (!readLine(timeoutSeconds, line)) {
        error_ = "the service did not announce its address in time (output: \"" + line + "\")";
        return;
    }
    if (!line.starts_with(announcement)) {
        error_ = "unexpected first line from the service: " + line;
        return;
    }
    baseURL_ = line.substr(announcement.size());
}

DemoServiceProcess::~DemoServiceProcess()
{
    stop();
    if (output_ >= 0)
        close(output_);
}

bool DemoServiceProcess::readLine(double timeoutSeconds, std::string& line)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd waiting { output_, POLLIN, 0 };
        const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char byte = 0;
        const ssize_t count = read(output_, &byte, 1);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        if (byte == '\n')
            return true;
        if (byte != '\r')
            line.push_back(byte);
    }
}

std::optional<std::string> DemoServiceProcess::waitForLogLine(std::string_view text, double timeoutSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (running_) {
        const double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
        std::string line;
        if (left <= 0 || !readLine(left, line))
            return std::nullopt;
        if (line.find(text) != std::string::npos)
            return line;
    }
    return std::nullopt;
}

void DemoServiceProcess::stop()
{
    if (!running_)
        return;
    running_ = false;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + exitGracePeriod;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    g_spawn_close_pid(pid_);
}

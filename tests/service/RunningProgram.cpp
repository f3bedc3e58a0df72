#include "tests/service/RunningProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// The number after `key` in /proc/PID/status; -1 when it is not there.
long statusField(GPid pid, const std::string& key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stol(line.substr(key.size()));
    return -1;
}

} // namespace

RunningProgram::RunningProgram(const std::string& settingsFile, const Options& options)
    : options_(options)
{
    const char* arguments[] = { KSMM_DEMO_SERVICE_EXECUTABLE, "--port", "0", "--write-settings", settingsFile.c_str(), nullptr };
    int output = -1;
    started_ = g_spawn_async_with_pipes(nullptr, const_cast<char**>(arguments), nullptr, G_SPAWN_DO_NOT_REAP_CHILD,
        &RunningProgram::setUpChild, &options_, &pid_, nullptr, &output, nullptr, nullptr);
    if (started_)
        output_ = fdopen(output, "r");
}

RunningProgram::~RunningProgram()
{
    if (!started_)
        return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    g_spawn_close_pid(pid_);
    if (output_)
        fclose(output_);
}

// Runs in the child between fork and exec: only async-signal-safe calls.
void RunningProgram::setUpChild(gpointer data)
{
    const auto* options = static_cast<const Options*>(data);
    if (options->descriptorLimit) {
        const rlimit limit { *options->descriptorLimit, *options->descriptorLimit };
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    if (!options->errorFile.empty()) {
        const int file = open(options->errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file >= 0) {
            dup2(file, STDERR_FILENO);
            close(file);
        }
    }
}

std::string RunningProgram::firstLine()
{
    char line[512] = {};
    if (!output_ || !fgets(line, sizeof line, output_))
        return {};
    return line;
}

std::string RunningProgram::baseURL()
{
    if (!baseURL_.empty())
        return baseURL_;
    const std::string line = firstLine();
    const std::string prefix = "ksmm-demo-service listening on ";
    if (!line.starts_with(prefix))
        return {};
    baseURL_ = line.substr(prefix.size());
    baseURL_.erase(baseURL_.find_last_not_of("\r\n") + 1);
    return baseURL_;
}

std::uint16_t RunningProgram::port()
{
    const std::string address = baseURL();
    return address.empty() ? 0 : static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
}

long RunningProgram::residentMegabytes() const
{
    return statusField(pid_, "VmRSS:") / 1024;
}

long RunningProgram::threads() const
{
    return statusField(pid_, "Threads:");
}

long RunningProgram::openDescriptors() const
{
    const std::filesystem::directory_iterator descriptors("/proc/" + std::to_string(pid_) + "/fd");
    return std::distance(std::filesystem::begin(descriptors), std::filesystem::end(descriptors));
}

double RunningProgram::processorSeconds() const
{
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which is in parentheses and may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index)
        if (index == 14 || index == 15)
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

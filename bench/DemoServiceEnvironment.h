#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SessionBus.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/support/DemoServiceProcess.h"

// What a benchmark of the whole app runs in: a fresh installation (HOME and the XDG folders in a
// temporary folder, a session bus of its own with no keychain on it) and the demo service running,
// its settings file named by KSMM_SETTINGS. Programs started afterwards inherit all of it.
class DemoServiceEnvironment {
public:
    DemoServiceEnvironment()
    {
        const auto home = folder_.path() / "home";
        set("HOME", home.string());
        set("XDG_CONFIG_HOME", (home / ".config").string());
        set("XDG_DATA_HOME", (home / ".local/share").string());
        set("XDG_CACHE_HOME", (home / ".cache").string());
        bus_ = std::make_unique<SessionBus>();
        set("DBUS_SESSION_BUS_ADDRESS", bus_->address().empty() ? std::nullopt : std::optional(bus_->address()));
        for (const char* folder : { ".config", ".local/share", ".cache" })
            std::filesystem::create_directories(home / folder);
        service_ = std::make_unique<DemoServiceProcess>(KSMM_DEMO_SERVICE_EXECUTABLE, KSMM_DEMO_SERVICE_DATA,
            settingsFile(), 10);
        set("KSMM_SETTINGS", settingsFile().string());
    }

    // Why the service or the bus is not running; empty when both are.
    std::string error() const
    {
        if (!bus_->error().empty())
            return bus_->error();
        return service_->baseURL().empty() ? service_->error() : std::string();
    }
    const std::string& baseURL() const { return service_->baseURL(); }
    std::filesystem::path settingsFile() const { return folder_.path() / "settings.json"; }

private:
    void set(const char* name, const std::optional<std::string>& value)
    {
        variables_.push_back(std::make_unique<ScopedEnvironmentVariable>(name, value));
    }

    TemporaryFolder folder_;
    std::vector<std::unique_ptr<ScopedEnvironmentVariable>> variables_;
    std::unique_ptr<SessionBus> bus_;
    std::unique_ptr<DemoServiceProcess> service_;
};

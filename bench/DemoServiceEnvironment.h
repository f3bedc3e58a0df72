#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/foundation/TemporaryFolder.h"
#include "tests/support/DemoServiceProcess.h"

// What a benchmark of the whole app runs in: a fresh installation (HOME and the XDG folders in a
// temporary folder, no session bus, so no desktop keychain is asked) and the demo service running,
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
        set("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
        for (const char* folder : { ".config", ".local/share", ".cache" })
            std::filesystem::create_directories(home / folder);
        service_ = std::make_unique<DemoServiceProcess>(KSMM_DEMO_SERVICE_EXECUTABLE, KSMM_DEMO_SERVICE_DATA,
            settingsFile(), 10);
        set("KSMM_SETTINGS", settingsFile().string());
    }

    // Why the service is not running; empty when it is.
    std::string error() const { return service_->baseURL().empty() ? service_->error() : std::string(); }
    const std::string& baseURL() const { return service_->baseURL(); }
    std::filesystem::path settingsFile() const { return folder_.path() / "settings.json"; }

private:
    void set(const char* name, const std::optional<std::string>& value)
    {
        variables_.push_back(std::make_unique<ScopedEnvironmentVariable>(name, value));
    }

    TemporaryFolder folder_;
    std::vector<std::unique_ptr<ScopedEnvironmentVariable>> variables_;
    std::unique_ptr<DemoServiceProcess> service_;
};

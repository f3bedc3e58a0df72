#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The command line of ksmm-demo-service.
class ServiceOptions {
public:
    static constexpr const char* usage =
        "usage: ksmm-demo-service [--port N] [--data FOLDER] [--settings-template FILE] [--write-settings FILE]\n"
        "  --port N                 port on 127.0.0.1 (0, the default, picks a free one)\n"
        "  --data FOLDER            sample data, config.json and pages (default: the source tree's service/data)\n"
        "  --settings-template FILE the app settings to fill in (default: service/demo-settings.json)\n"
        "  --write-settings FILE    write the app's settings for this run there once listening\n";

    // None, with `error` set, for an unknown option, a missing value or a port that is not 0-65535.
    static std::optional<ServiceOptions> parse(const std::vector<std::string>& arguments, std::string& error);

    unsigned port = 0;
    std::filesystem::path dataFolder = KSMM_SERVICE_DATA_DIR;
    std::filesystem::path settingsTemplate = KSMM_SERVICE_SETTINGS_TEMPLATE;
    std::optional<std::filesystem::path> settingsOutput;
    bool helpAsked = false;
};

#include "service/ServiceOptions.h"

#include <charconv>

namespace {

std::optional<unsigned> portNumber(const std::string& text)
{
    unsigned value = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || value > 65535)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ServiceOptions> ServiceOptions::parse(const std::vector<std::string>& arguments, std::string& error)
{
    ServiceOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& option = arguments[index];
        if (option == "--help" || option == "-h") {
            options.helpAsked = true;
            continue;
        }
        if (option != "--port" && option != "--data" && option != "--settings-template" && option != "--write-settings") {
            error = "unknown option: " + option;
            return std::nullopt;
        }
        if (index + 1 >= arguments.size()) {
            error = "missing value for " + option;
            return std::nullopt;
        }
        const std::string& value = arguments[++index];
        if (option == "--port") {
            auto port = portNumber(value);
            if (!port) {
                error = "the port must be a number from 0 to 65535: " + value;
                return std::nullopt;
            }
            options.port = *port;
        } else if (option == "--data") {
            options.dataFolder = value;
        } else if (option == "--settings-template") {
            options.settingsTemplate = value;
        } else {
            options.settingsOutput = value;
        }
    }
    return options;
}

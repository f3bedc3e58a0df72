#pragma once

#include <optional>
#include <string>

// The device the program pretends to run on. The OS version drives the app's version branches
// and is settable so tests reach both sides.
class UIDevice {
public:
    static UIDevice& current();

    const std::string& systemVersion() const { return systemVersion_; }
    void setSystemVersion(const std::string& version) { systemVersion_ = version; }
    // The leading number of the version ("12.4" → 12; 0 when it does not start with one).
    int systemMajorVersion() const;
    // An upper-case UUID text, or none when the identifier is unavailable.
    const std::optional<std::string>& identifierForVendor() const { return identifierForVendor_; }
    void setIdentifierForVendor(const std::optional<std::string>& identifier) { identifierForVendor_ = identifier; }
    std::string model() const { return "iPhone"; }

    static constexpr const char* defaultSystemVersion = "13.0";

private:
    UIDevice() = default;
    std::string systemVersion_ = defaultSystemVersion;
    std::optional<std::string> identifierForVendor_ = "6F1C7E0A-3B55-4B52-9E8D-2A4C1D3E5F60";
};

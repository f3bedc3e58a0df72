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
    // An upper-case UUID text, or none when the identifier is unavailable. A random one is made
    // when the program starts; the app keeps the first it sees in its keychain, so each
    // installation has its own id and keeps it.
    const std::optional<std::string>& identifierForVendor() const { return identifierForVendor_; }
    void setIdentifierForVendor(const std::optional<std::string>& identifier) { identifierForVendor_ = identifier; }
    std::string model() const { return "iPhone"; }

    static constexpr const char* defaultSystemVersion = "13.0";
    // A new random identifier in the platform's form: 36 characters, upper-case hexadecimal.
    static std::string newVendorIdentifier();

private:
    UIDevice() = default;
    std::string systemVersion_ = defaultSystemVersion;
    std::optional<std::string> identifierForVendor_ = newVendorIdentifier();
};

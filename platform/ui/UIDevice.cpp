#include "platform/ui/UIDevice.h"

#include <cctype>

#include <glib.h>

UIDevice& UIDevice::current()
{
    static UIDevice device;
    return device;
}

int UIDevice::systemMajorVersion() const
{
    int major = 0;
    for (char c : systemVersion_) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        major = major * 10 + (c - '0');
        if (major > 10000)
            break;
    }
    return major;
}

std::string UIDevice::newVendorIdentifier()
{
    gchar* random = g_uuid_string_random();
    std::string identifier(random);
    g_free(random);
    for (char& c : identifier)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return identifier;
}

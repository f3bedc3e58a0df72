#include "platform/ui/UIDevice.h"

#include <cctype>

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

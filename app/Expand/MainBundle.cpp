#include "app/Expand/MainBundle.h"

namespace {

JSON builtInInfoDictionary()
{
    return JSON::object({
        { "CFBundleExecutable", "ksmm" },
        { "CFBundleShortVersionString", "6.3.0" },
    });
}

JSON& currentInfoDictionary()
{
    static JSON info = builtInInfoDictionary();
    return info;
}

} // namespace

JSON MainBundle::infoDictionary()
{
    return currentInfoDictionary();
}

void MainBundle::setInfoDictionaryForTesting(const JSON& info)
{
    currentInfoDictionary() = info;
}

void MainBundle::resetForTesting()
{
    currentInfoDictionary() = builtInInfoDictionary();
}

#pragma once

#include "platform/foundation/JSON.h"

// The program's information dictionary, as a phone app reads it from its main bundle:
// "CFBundleExecutable" (the prefix of class names made by name) and "CFBundleShortVersionString"
// (the dotted version the update check compares with the server's).
class MainBundle {
public:
    static JSON infoDictionary();
    // Tests: replaces the dictionary (a missing or non-text version, another version number).
    static void setInfoDictionaryForTesting(const JSON& info);
    static void resetForTesting();
};

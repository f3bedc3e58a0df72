#pragma once

#include <string>
#include <vector>

// Layout problems the program can survive but a developer wants to hear about: a required
// constraint that had to be broken, a constraint between views of different trees. Each one is
// logged and kept (the most recent few hundred) so tests can check for them.
class LayoutDiagnostics {
public:
    static void record(const std::string& message);
    static std::vector<std::string> messages();
    static void clear();
};

#pragma once

#include <functional>
#include <string>

// The service's own log: what a developer running the demo needs to see, such as the codes it
// "sends" by SMS or WeChat (there is no phone: the log is where they arrive). Lines go to the
// standard output with the program's name, unless a test installed a sink of its own.
namespace ServiceLog {

void line(const std::string& text);
// Installs where lines go (tests); an empty sink goes back to the standard output. Safe from any
// thread.
void setSink(std::function<void(const std::string&)> sink);

} // namespace ServiceLog

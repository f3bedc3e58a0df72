#pragma once

#include <string>

// Whether `address` is a web address a stand-in may fetch or post to: a URL whose scheme is http
// or https (any case) and that names a host.
bool isWebAddress(const std::string& address);

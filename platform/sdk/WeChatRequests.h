#pragma once

#include <string>

// A login (authorisation) request: the permissions asked for and a text the answer echoes.
struct SendAuthReq {
    std::string scope;
    std::string state;
};

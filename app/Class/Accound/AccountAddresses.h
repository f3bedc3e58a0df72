#pragma once

#include <string>

// The addresses of the account flows that are not the API service's: the user agreement on the
// static-page host and the two requests of the WeChat open platform, each from its base in the
// settings ("staticBaseURL", "wechatApiBaseURL"). Read them when needed: they follow the settings.

// The user agreement page, "/protocol/userProtocol.htm".
std::string protocolUserProtocolHtm();
// The WeChat open platform's exchange of a login code for the user's open id and access token,
// and its user information; the callers add the query.
std::string wechatAccessTokenUrl();
std::string wechatUserInfoUrl();

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Class/Root/Request.h"

class UIView;

// Requests sent with the current session's token and signature, as every screen of the buying
// road sends them.
void postWithSession(const std::string& url, const RequestParameters& parameters, RequestSuccess success,
    RequestFailure failure);
void getWithSession(const std::string& url, const RequestParameters& parameters, RequestSuccess success,
    RequestFailure failure);

// The usual shape of a screen's request: the "请稍等..." HUD on `view` while it runs; the reply
// hides it; a failure toasts its message for a second on the view. `view` is held weakly, so a
// reply after the screen has gone only runs `success` or `failed`. When `isCurrent` is given and
// answers false as the reply arrives, the reply is dropped whole: a newer request owns the HUD and
// the screen by then. `failed` runs after the failure's toast.
void postShowingProgress(const std::weak_ptr<UIView>& view, const std::string& url,
    const RequestParameters& parameters, std::function<void(const JSON& data)> success,
    std::function<bool()> isCurrent = {}, std::function<void(const std::string& message)> failed = {});

// The loading text every request of these screens shows.
inline constexpr const char* kWaitingText = "请稍等...";

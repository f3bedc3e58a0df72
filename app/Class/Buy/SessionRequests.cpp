#include "app/Class/Buy/SessionRequests.h"

#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/ui/UIView.h"

void postWithSession(const std::string& url, const RequestParameters& parameters, RequestSuccess success,
    RequestFailure failure)
{
    auto& app = KSMMApp::shared();
    postRequest(url, parameters, std::move(success), std::move(failure), app.token.value(), app.requestSignature());
}

void getWithSession(const std::string& url, const RequestParameters& parameters, RequestSuccess success,
    RequestFailure failure)
{
    auto& app = KSMMApp::shared();
    getRequest(url, parameters, std::move(success), std::move(failure), app.token.value(), app.requestSignature());
}

void postShowingProgress(const std::weak_ptr<UIView>& view, const std::string& url,
    const RequestParameters& parameters, std::function<void(const JSON& data)> success,
    std::function<bool()> isCurrent, std::function<void(const std::string& message)> failed)
{
    if (auto shown = view.lock())
        showLoading(*shown, kWaitingText);
    postWithSession(
        url, parameters,
        [view, success = std::move(success), isCurrent](const JSON& data, const std::string&) {
            if (isCurrent && !isCurrent())
                return;
            if (auto shown = view.lock())
                hideLoading(*shown);
            if (success)
                success(data);
        },
        [view, isCurrent, failed = std::move(failed)](const Error&, const std::string& message) {
            if (isCurrent && !isCurrent())
                return;
            if (auto shown = view.lock()) {
                hideLoading(*shown);
                showMessage(*shown, message);
            }
            if (failed)
                failed(message);
        });
}

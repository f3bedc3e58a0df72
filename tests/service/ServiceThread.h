#pragma once

#include <memory>
#include <string>
#include <thread>

#include <glib.h>

#include "platform/foundation/JSON.h"
#include "service/DemoService.h"

// Runs the demo service in-process on a thread of its own with its own main context, so a test
// can talk to it over real HTTP with blocking calls. The service is made, run and destroyed on
// that thread. Its listener has the given limits (the service's own by default).
class ServiceThread {
public:
    explicit ServiceThread(const SharedPortListener::Limits& limits = {});
    ~ServiceThread();
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    bool started() const { return service_ != nullptr; }
    const std::string& error() const { return error_; }
    const std::string& baseURL() const { return service_->baseURL(); }
    const ServiceConfig& config() const { return service_->config(); }
    // The settings the service would write for the app, from the repository's template.
    JSON appSettings() const;

private:
    void run();

    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    std::unique_ptr<DemoService> service_;
    std::string error_;
    std::thread thread_;
};

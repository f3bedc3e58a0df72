#pragma once

#include "platform/ui/UIViewController.h"

#include <memory>
#include <string>
#include <vector>

// A shared list of lifecycle calls ("A.willAppear", ...) written by recording controllers, so a
// test can assert the order across several controllers.
struct LifecycleLog {
    std::vector<std::string> calls;
    std::vector<std::string> take()
    {
        auto taken = std::move(calls);
        calls.clear();
        return taken;
    }
};

// A controller that records its view loading and appearance callbacks under a name.
class RecordingController : public UIViewController {
public:
    RecordingController(std::string name, std::shared_ptr<LifecycleLog> log,
        std::optional<std::string> nibName = std::nullopt)
        : UIViewController(std::move(nibName))
        , name_(std::move(name))
        , log_(std::move(log))
    {
    }
    static std::shared_ptr<RecordingController> create(const std::string& name, const std::shared_ptr<LifecycleLog>& log)
    {
        return std::make_shared<RecordingController>(name, log);
    }

    void viewDidLoad() override { record("didLoad"); }
    void viewWillAppear(bool) override { record("willAppear"); }
    void viewDidAppear(bool) override { record("didAppear"); }
    void viewWillDisappear(bool) override { record("willDisappear"); }
    void viewDidDisappear(bool) override { record("didDisappear"); }

    const std::string& name() const { return name_; }

private:
    void record(const std::string& call) { log_->calls.push_back(name_ + "." + call); }
    std::string name_;
    std::shared_ptr<LifecycleLog> log_;
};

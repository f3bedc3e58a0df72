#pragma once

#include <memory>

#include "platform/sdk/CameraCapture.h"
#include "tests/support/SDKCallLog.h"

// Logs "camera.start", "camera.stop" and "camera.capture". Runs only while `available`; a capture
// answers with `result` on the next turn of the main queue, or with ImageSourceFailure::unavailable
// when there is no camera.
class RecordingCameraCapture final : public CameraCapture {
public:
    explicit RecordingCameraCapture(std::shared_ptr<SDKCallLog> log);

    bool isAvailable() const override { return available; }
    void startRunning() override;
    void stopRunning() override;
    bool isRunning() const override { return running_; }
    void captureStillImage(ImageSourceCompletion completion) override;

    bool available = true;
    ImageSourceResult result;

private:
    std::shared_ptr<SDKCallLog> log_;
    bool running_ = false;
};

#include "tests/support/RecordingCameraCapture.h"

#include "platform/dispatch/DispatchQueue.h"
#include "tests/support/RecordingImagePicker.h"

RecordingCameraCapture::RecordingCameraCapture(std::shared_ptr<SDKCallLog> log)
    : result(ImageSourceResult::success(RecordingImagePicker::samplePicture()))
    , log_(std::move(log))
{
}

void RecordingCameraCapture::startRunning()
{
    log_->append("camera.start");
    running_ = available;
}

void RecordingCameraCapture::stopRunning()
{
    log_->append("camera.stop");
    running_ = false;
}

void RecordingCameraCapture::captureStillImage(ImageSourceCompletion completion)
{
    log_->append("camera.capture");
    auto answer = available ? result : ImageSourceResult::failed(ImageSourceFailure::unavailable);
    DispatchQueue::main().async([completion = std::move(completion), answer] {
        if (completion)
            completion(answer);
    });
}

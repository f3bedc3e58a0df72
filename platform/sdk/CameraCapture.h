#pragma once

#include <memory>

#include "platform/sdk/PickedImage.h"

// The back camera as a capture session: it runs, and takes still photos as JPEG.
//
// One instance serves the process (shared()); tests install a recording one with setShared().
// The default, also the desktop's, is a machine without a camera: it never runs, and every capture
// reports ImageSourceFailure::unavailable.
class CameraCapture {
public:
    virtual ~CameraCapture() = default;

    // Whether the machine has a camera to capture with.
    virtual bool isAvailable() const = 0;
    virtual void startRunning() = 0;
    virtual void stopRunning() = 0;
    virtual bool isRunning() const = 0;
    // Takes one still photo of the whole frame.
    virtual void captureStillImage(ImageSourceCompletion completion) = 0;

    static CameraCapture& shared();
    // Installs the instance shared() returns; nullptr goes back to the default.
    static void setShared(std::shared_ptr<CameraCapture> camera);
};

#pragma once

#include "platform/host/HostScreen.h"

#include <cstdint>
#include <string>
#include <vector>

// The host without a display: the same screen as the desktop host, drawn into an image. The
// program runs headless with it (start-up measurements, screenshots on machines without a
// display); tests drive the toolkit through HeadlessDriver and HostInput.
class HeadlessHost {
public:
    // Runs the main queue until nothing is left to do, then lays out and draws the screen at its
    // scale into an image; false when no image could be made.
    bool drawFrame();
    // The same frame as PNG bytes (empty when it could not be encoded).
    std::vector<std::uint8_t> renderFrame();
    // Writes the frame to a file; false on failure.
    bool renderFrameToFile(const std::string& path);
    std::size_t framesDrawn() const { return framesDrawn_; }

private:
    // The drawn frame; the caller destroys it.
    struct _cairo_surface* drawSurface();

    HostScreen screen_;
    std::size_t framesDrawn_ = 0;
};

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// An image the user took or chose: its encoded bytes (PNG or JPEG, as UIImage::fromData reads
// them) and its size in pixels.
struct PickedImage {
    std::vector<std::uint8_t> data;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

// Why no image came.
enum class ImageSourceFailure {
    // The user closed the picker without a choice.
    cancelled,
    // The source does not exist on this machine (no camera).
    unavailable,
    // The chosen file could not be read or is not a PNG or JPEG image.
    unreadable,
};

// The outcome of taking or choosing an image: an image, or why there is none.
struct ImageSourceResult {
    std::optional<PickedImage> image;
    std::optional<ImageSourceFailure> failure;

    static ImageSourceResult success(PickedImage picked) { return { std::move(picked), std::nullopt }; }
    static ImageSourceResult failed(ImageSourceFailure reason) { return { std::nullopt, reason }; }
};

// Runs exactly once, on the main thread.
using ImageSourceCompletion = std::function<void(const ImageSourceResult& result)>;

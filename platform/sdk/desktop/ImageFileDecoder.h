#pragma once

#include <filesystem>
#include <optional>

#include "platform/sdk/PickedImage.h"

// Reads a picture file the user chose and checks that it is a PNG or JPEG image that decodes.
class ImageFileDecoder {
public:
    // The file's bytes and pixel size; none when it cannot be read, is of another format, or does
    // not decode.
    static std::optional<PickedImage> decodeFile(const std::filesystem::path& file);
    static std::optional<PickedImage> decode(std::vector<std::uint8_t> bytes);
};

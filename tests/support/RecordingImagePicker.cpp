#include "tests/support/RecordingImagePicker.h"

#include "platform/dispatch/DispatchQueue.h"

bool RecordingImagePicker::isSourceTypeAvailable(SourceType source) const
{
    return source == SourceType::camera ? cameraAvailable : photoLibraryAvailable;
}

void RecordingImagePicker::pickImage(SourceType source, bool allowsEditing, ImageSourceCompletion completion)
{
    log_->append(std::string("imagePicker.pick ") + (source == SourceType::camera ? "camera" : "photoLibrary")
        + (allowsEditing ? " edit" : " noEdit"));
    DispatchQueue::main().async([completion = std::move(completion), answer = result] {
        if (completion)
            completion(answer);
    });
}

PickedImage RecordingImagePicker::samplePicture()
{
    static const std::vector<std::uint8_t> onePixelPNG {
        0x89,
        0x50,
        0x4E,
        0x47,
        0x0D,
        0x0A,
        0x1A,
        0x0A,
        0x00,
        0x00,
        0x00,
        0x0D,
        0x49,
        0x48,
        0x44,
        0x52,
        0x00,
        0x00,
        0x00,
        0x01,
        0x00,
        0x00,
        0x00,
        0x01,
        0x08,
        0x06,
        0x00,
        0x00,
        0x00,
        0x1F,
        0x15,
        0xC4,
        0x89,
        0x00,
        0x00,
        0x00,
        0x0A,
        0x49,
        0x44,
        0x41,
        0x54,
        0x78,
        0x9C,
        0x63,
        0x00,
        0x01,
        0x00,
        0x00,
        0x05,
        0x00,
        0x01,
        0x0D,
        0x0A,
        0x2D,
        0xB4,
        0x00,
        0x00,
        0x00,
        0x00,
        0x49,
        0x45,
        0x4E,
        0x44,
        0xAE,
        0x42,
        0x60,
        0x82,
    };
    return PickedImage { onePixelPNG, 1, 1 };
}

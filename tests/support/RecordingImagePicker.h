#pragma once

#include <memory>

#include "platform/sdk/ImagePicker.h"
#include "tests/support/SDKCallLog.h"

// Logs "imagePicker.pick photoLibrary|camera edit|noEdit" and answers with `result` on the next
// turn of the main queue. `availableSources` decides isSourceTypeAvailable.
class RecordingImagePicker final : public ImagePicker {
public:
    explicit RecordingImagePicker(std::shared_ptr<SDKCallLog> log)
        : log_(std::move(log))
    {
    }

    bool isSourceTypeAvailable(SourceType source) const override;
    void pickImage(SourceType source, bool allowsEditing, ImageSourceCompletion completion) override;

    // A 1 × 1 PNG picture, as a picker hands it over.
    static PickedImage samplePicture();

    bool photoLibraryAvailable = true;
    bool cameraAvailable = false;
    ImageSourceResult result = ImageSourceResult::success(samplePicture());

private:
    std::shared_ptr<SDKCallLog> log_;
};

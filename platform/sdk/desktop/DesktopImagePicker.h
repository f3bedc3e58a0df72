#pragma once

#include <memory>

#include "platform/sdk/ImagePicker.h"
#include "platform/sdk/desktop/DesktopPrompt.h"

// The image picker on a desktop: the photo library is the file system, where the user chooses a
// PNG or JPEG file; there is no camera. Editing is not offered: the whole picture is handed over.
class DesktopImagePicker final : public ImagePicker {
public:
    explicit DesktopImagePicker(std::shared_ptr<DesktopPrompt> prompt);

    bool isSourceTypeAvailable(SourceType source) const override;
    void pickImage(SourceType source, bool allowsEditing, ImageSourceCompletion completion) override;

private:
    std::shared_ptr<DesktopPrompt> prompt_;
};

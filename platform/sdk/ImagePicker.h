#pragma once

#include <memory>

#include "platform/sdk/PickedImage.h"

// The system's image picker: the user chooses a picture from the photo library or takes one with
// the camera.
//
// One instance serves the process (shared()); tests install a recording one with setShared().
// The default has no source at all; the desktop stand-in chooses image files.
class ImagePicker {
public:
    enum class SourceType { photoLibrary, camera };

    virtual ~ImagePicker() = default;

    virtual bool isSourceTypeAvailable(SourceType source) const = 0;
    // `allowsEditing` lets the user crop the picture before it is handed over, where the source
    // offers it.
    virtual void pickImage(SourceType source, bool allowsEditing, ImageSourceCompletion completion) = 0;

    static ImagePicker& shared();
    // Installs the instance shared() returns; nullptr goes back to the default.
    static void setShared(std::shared_ptr<ImagePicker> picker);
};

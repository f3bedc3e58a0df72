#include "platform/sdk/ImagePicker.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/ReplaceableInstance.h"

namespace {

class UnavailableImagePicker final : public ImagePicker {
public:
    bool isSourceTypeAvailable(SourceType) const override { return false; }

    void pickImage(SourceType, bool, ImageSourceCompletion completion) override
    {
        DispatchQueue::main().async([completion = std::move(completion)] {
            if (completion)
                completion(ImageSourceResult::failed(ImageSourceFailure::unavailable));
        });
    }
};

ReplaceableInstance<ImagePicker>& sharedImagePicker()
{
    static ReplaceableInstance<ImagePicker> instance([] { return std::make_shared<UnavailableImagePicker>(); });
    return instance;
}

} // namespace

ImagePicker& ImagePicker::shared()
{
    return sharedImagePicker().get();
}

void ImagePicker::setShared(std::shared_ptr<ImagePicker> picker)
{
    sharedImagePicker().replace(std::move(picker));
}

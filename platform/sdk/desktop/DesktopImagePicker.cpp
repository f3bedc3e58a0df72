#include "platform/sdk/desktop/DesktopImagePicker.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/sdk/desktop/ImageFileDecoder.h"

DesktopImagePicker::DesktopImagePicker(std::shared_ptr<DesktopPrompt> prompt)
    : prompt_(std::move(prompt))
{
}

bool DesktopImagePicker::isSourceTypeAvailable(SourceType source) const
{
    return source == SourceType::photoLibrary && prompt_->canShow();
}

void DesktopImagePicker::pickImage(SourceType source, bool, ImageSourceCompletion completion)
{
    if (!isSourceTypeAvailable(source)) {
        DispatchQueue::main().async([completion = std::move(completion)] {
            if (completion)
                completion(ImageSourceResult::failed(ImageSourceFailure::unavailable));
        });
        return;
    }
    prompt_->chooseImageFile("选择图片", [completion = std::move(completion)](const std::optional<std::string>& path) {
        if (!completion)
            return;
        if (!path) {
            completion(ImageSourceResult::failed(ImageSourceFailure::cancelled));
            return;
        }
        auto image = ImageFileDecoder::decodeFile(*path);
        completion(image ? ImageSourceResult::success(std::move(*image))
                         : ImageSourceResult::failed(ImageSourceFailure::unreadable));
    });
}

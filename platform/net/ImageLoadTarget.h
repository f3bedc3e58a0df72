#pragma once

#include <cstdint>
#include <memory>
#include <string>

template <typename Image>
class ImageLoader;

// Something that shows a picture loaded from a URL (an image view, a button). It remembers the
// load it asked for last, so that when it is reused for another row before an earlier reply
// arrives, that reply is dropped instead of landing on the wrong row.
template <typename Image>
class ImageLoadTarget {
public:
    virtual ~ImageLoadTarget() = default;

    // Shows `image`: the placeholder when a load starts (null for none), then the loaded picture.
    virtual void setLoadedImage(const std::shared_ptr<Image>& image) = 0;

    // The URL this target asked for last; "" before any load and after a cancel.
    const std::string& requestedImageURL() const { return requestedURL_; }

private:
    friend class ImageLoader<Image>;
    std::string requestedURL_;
    // Tells apart two asks for the same URL, so only the latest one's completion runs.
    std::uint64_t requestToken_ = 0;
};

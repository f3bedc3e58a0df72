#include "app/Class/Buy/ServerPicture.h"

#include "app/Expand/ImageLoading.h"
#include "app/Expand/PictureURL.h"
#include "platform/foundation/URL.h"
#include "platform/ui/UIImageView.h"

bool showServerPicture(UIImageView& imageView, const std::string& address)
{
    // No address: nothing to fetch; a reused view forgets what it asked for before.
    if (address.empty()) {
        cancelImageLoad(imageView);
        imageView.setImage(placeholderImage());
        return false;
    }
    const std::string url = pictureURL(address);
    const auto parsed = URL::fromString(url);
    if (!parsed)
        return false;
    setImageWithURL(imageView, url, placeholderImage());
    return true;
}

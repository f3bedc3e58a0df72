#pragma once

#include <string>

class UIImageView;

// Shows a picture whose address came from the server: the address gets its scheme through
// pictureURL, the placeholder shows until the picture arrives, and an address that makes no URL
// leaves the view as it was. An empty
// address shows the placeholder. Returns whether a load was started.
bool showServerPicture(UIImageView& imageView, const std::string& address);

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/ImageDiskCache.h"

class HTTPClient;

// Gets a picture's bytes: from the disk cache when it holds them, else by a GET. Only replies with
// a 2xx status count: an error page is never handed on (or cached) as a picture.
class ImageFetcher {
public:
    using Bytes = std::vector<std::uint8_t>;
    enum class Origin { Disk, Network };
    // Bytes, or nullopt when neither the disk nor the network had the picture.
    using Completion = std::function<void(std::optional<Bytes> bytes, Origin origin)>;

    ImageFetcher(std::shared_ptr<HTTPClient> client, ImageDiskCache diskCache);

    void fetch(const std::string& url, Completion completion) const;
    // The GET alone, past the disk cache.
    void fetchFromNetwork(const std::string& url, Completion completion) const;
    // Removes what the disk cache holds for url (bytes that proved not to be a picture).
    void forget(const std::string& url) const;
    // Keeps downloaded bytes on disk; the loader calls it once the bytes proved to be a picture.
    void remember(const std::string& url, const Bytes& bytes) const;

    const ImageDiskCache& diskCache() const { return diskCache_; }

private:
    std::shared_ptr<HTTPClient> client_;
    ImageDiskCache diskCache_;
};

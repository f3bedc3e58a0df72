#include "platform/net/ImageFetcher.h"

#include "platform/net/HTTPClient.h"

ImageFetcher::ImageFetcher(std::shared_ptr<HTTPClient> client, ImageDiskCache diskCache)
    : client_(std::move(client))
    , diskCache_(std::move(diskCache))
{
}

void ImageFetcher::fetch(const std::string& url, Completion completion) const
{
    diskCache_.load(url, [fetcher = *this, url, completion = std::move(completion)](std::optional<Bytes> stored) {
        if (stored)
            return completion(std::move(stored), Origin::Disk);
        fetcher.fetchFromNetwork(url, completion);
    });
}

void ImageFetcher::fetchFromNetwork(const std::string& url, Completion completion) const
{
    client_->getData(url, [completion = std::move(completion)](const HTTPResult<Bytes>& result) {
        bool delivered = result.succeeded() && result.statusCode() >= 200 && result.statusCode() < 300;
        completion(delivered ? std::optional<Bytes>(result.value()) : std::nullopt, Origin::Network);
    });
}

void ImageFetcher::forget(const std::string& url) const
{
    diskCache_.remove(url);
}

void ImageFetcher::remember(const std::string& url, const Bytes& bytes) const
{
    diskCache_.store(url, bytes);
}

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/net/ImageFetcher.h"
#include "platform/net/ImageLoadTarget.h"
#include "platform/net/LRUCache.h"

// Sets pictures loaded from URLs on targets: the placeholder at once, then the picture from the
// memory cache, the disk cache or the network. Decoding is the caller's: the decoder turns bytes
// into an Image, or null when they are not a picture (then the placeholder stays and nothing is
// cached). Loads of the same URL in flight at the same time share one fetch and one decode.
//
// A load's completion runs once with the picture (or null on failure) when its result is applied
// to the target. A load whose target is gone, has since asked for something else or was cancelled
// ends silently: nothing lands on the target and its completion does not run.
//
// Main thread only. Targets are held weakly while their loads are in flight.
template <typename Image>
class ImageLoader : public std::enable_shared_from_this<ImageLoader<Image>> {
public:
    using Bytes = ImageFetcher::Bytes;
    using Decoder = std::function<std::shared_ptr<Image>(const Bytes&)>;
    using Completion = std::function<void(const std::shared_ptr<Image>&)>;
    using Target = ImageLoadTarget<Image>;

    static std::shared_ptr<ImageLoader> create(Decoder decoder, ImageFetcher fetcher, std::size_t memoryCapacity = 100)
    {
        return std::shared_ptr<ImageLoader>(new ImageLoader(std::move(decoder), std::move(fetcher), memoryCapacity));
    }

    void setImage(const std::shared_ptr<Target>& target, const std::string& url,
        std::shared_ptr<Image> placeholder = nullptr, Completion completion = {})
    {
        target->requestedURL_ = url;
        target->requestToken_ = ++lastToken_;
        if (auto cached = memoryCache_.get(url)) {
            target->setLoadedImage(*cached);
            if (completion)
                completion(*cached);
            return;
        }
        target->setLoadedImage(placeholder);
        auto& waiters = waiting_[url];
        waiters.push_back({ target, target->requestToken_, std::move(completion) });
        if (waiters.size() == 1)
            startFetch(url);
    }

    // Drops the target's load in flight (a cell about to be reused): nothing will land on it.
    static void cancel(Target& target)
    {
        target.requestedURL_.clear();
        target.requestToken_ = 0;
    }

    // URLs being fetched right now.
    std::size_t loadsInFlight() const { return waiting_.size(); }

private:
    struct Waiter {
        std::weak_ptr<Target> target;
        std::uint64_t token;
        Completion completion;
    };

    ImageLoader(Decoder decoder, ImageFetcher fetcher, std::size_t memoryCapacity)
        : decoder_(std::move(decoder))
        , fetcher_(std::move(fetcher))
        , memoryCache_(memoryCapacity)
    {
    }

    void startFetch(const std::string& url)
    {
        std::weak_ptr<ImageLoader> weakSelf = this->shared_from_this();
        fetcher_.fetch(url, [weakSelf, url](std::optional<Bytes> bytes, ImageFetcher::Origin origin) {
            if (auto self = weakSelf.lock())
                self->finishFetch(url, bytes, origin);
        });
    }

    void finishFetch(const std::string& url, const std::optional<Bytes>& bytes, ImageFetcher::Origin origin)
    {
        std::shared_ptr<Image> image = bytes ? decoder_(*bytes) : nullptr;
        if (image) {
            memoryCache_.put(url, image);
            if (origin == ImageFetcher::Origin::Network)
                fetcher_.remember(url, *bytes);
        }
        // Taken out first: a target or completion may start another load from inside the loop.
        std::vector<Waiter> waiters = std::move(waiting_[url]);
        waiting_.erase(url);
        for (auto& waiter : waiters) {
            auto target = waiter.target.lock();
            if (!target || target->requestToken_ != waiter.token)
                continue;
            if (image)
                target->setLoadedImage(image);
            if (waiter.completion)
                waiter.completion(image);
        }
    }

    Decoder decoder_;
    ImageFetcher fetcher_;
    LRUCache<std::string, std::shared_ptr<Image>> memoryCache_;
    std::unordered_map<std::string, std::vector<Waiter>> waiting_;
    // Shared by all loaders of a kind of picture, so a target may move between loaders.
    static inline std::uint64_t lastToken_ = 0;
};

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/net/ImageFetcher.h"
#include "platform/net/ImageLoadTarget.h"
#include "platform/net/LRUCache.h"

// Sets pictures loaded from URLs on targets: the placeholder at once, then the picture from the
// memory cache, the disk cache or the network. Decoding is the caller's: the decoder turns bytes
// into an Image, or null when they are not a picture (then the placeholder stays and nothing is
// cached). It runs on the main thread as the bytes arrive, or on the global queue (for decoders
// safe on any thread), so no frame waits for a picture; the picture still lands on the main thread. A picture on disk that no longer decodes is removed there and fetched again. Loads of
// the same URL in flight at the same time share one fetch and one decode.
//
// The memory cache holds pictures up to a number of bytes (what the cost function says a picture
// takes: by default its encoded bytes), dropping the least recently used first.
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
    // The bytes a decoded picture keeps in memory.
    using Cost = std::function<std::size_t(const Image& image, const Bytes& encoded)>;
    static constexpr std::size_t defaultMemoryCapacityBytes = 64 * 1024 * 1024;
    enum class Decoding { OnMainThread, InBackground };

    static std::shared_ptr<ImageLoader> create(Decoder decoder, ImageFetcher fetcher,
        std::size_t memoryCapacityBytes = defaultMemoryCapacityBytes, Cost cost = {},
        Decoding decoding = Decoding::OnMainThread)
    {
        return std::shared_ptr<ImageLoader>(
            new ImageLoader(std::move(decoder), std::move(fetcher), memoryCapacityBytes, std::move(cost), decoding));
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

    // The bytes the pictures kept on disk take.
    std::uintmax_t diskCacheBytes() const { return fetcher_.diskCache().totalBytes(); }
    // Forgets every picture kept in memory and on disk. Loads in flight still land (and keep what
    // they fetched).
    void removeAllCachedImages()
    {
        memoryCache_.removeAll();
        fetcher_.diskCache().removeAll();
    }

private:
    struct Waiter {
        std::weak_ptr<Target> target;
        std::uint64_t token;
        Completion completion;
    };

    ImageLoader(Decoder decoder, ImageFetcher fetcher, std::size_t memoryCapacityBytes, Cost cost, Decoding decoding)
        : decoder_(std::move(decoder))
        , fetcher_(std::move(fetcher))
        , cost_(std::move(cost))
        , decoding_(decoding)
        , memoryCache_(memoryCapacityBytes)
    {
    }

    void startFetch(const std::string& url)
    {
        fetcher_.fetch(url, fetched(url));
    }

    ImageFetcher::Completion fetched(const std::string& url)
    {
        std::weak_ptr<ImageLoader> weakSelf = this->shared_from_this();
        return [weakSelf, url](std::optional<Bytes> bytes, ImageFetcher::Origin origin) {
            if (auto self = weakSelf.lock())
                self->finishFetch(url, std::move(bytes), origin);
        };
    }

    void finishFetch(const std::string& url, std::optional<Bytes> bytes, ImageFetcher::Origin origin)
    {
        if (!bytes || decoding_ == Decoding::OnMainThread) {
            finishDecode(url, bytes, origin, bytes ? decoder_(*bytes) : nullptr);
            return;
        }
        // The loader is only touched on the main thread; the worker has its own copies.
        std::weak_ptr<ImageLoader> weakSelf = this->shared_from_this();
        DispatchQueue::global().async([weakSelf, decoder = decoder_, url, bytes = std::move(bytes), origin]() mutable {
            std::shared_ptr<Image> image = decoder(*bytes);
            DispatchQueue::main().async([weakSelf, url = std::move(url), bytes = std::move(bytes), origin, image = std::move(image)] {
                if (auto self = weakSelf.lock())
                    self->finishDecode(url, bytes, origin, image);
            });
        });
    }

    void finishDecode(const std::string& url, const std::optional<Bytes>& bytes, ImageFetcher::Origin origin,
        const std::shared_ptr<Image>& image)
    {
        // A damaged file on disk would keep the placeholder for good: it goes, and the picture is
        // fetched again while the same targets wait.
        if (!image && origin == ImageFetcher::Origin::Disk) {
            fetcher_.forget(url);
            fetcher_.fetchFromNetwork(url, fetched(url));
            return;
        }
        if (image) {
            memoryCache_.put(url, image, cost_ ? cost_(*image, *bytes) : bytes->size());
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
    Cost cost_;
    Decoding decoding_;
    LRUCache<std::string, std::shared_ptr<Image>> memoryCache_;
    std::unordered_map<std::string, std::vector<Waiter>> waiting_;
    // Shared by all loaders of a kind of picture, so a target may move between loaders.
    static inline std::uint64_t lastToken_ = 0;
};

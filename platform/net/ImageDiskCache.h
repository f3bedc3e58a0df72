#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Pictures kept on disk between runs, one file per URL, named by the SHA-256 hex digest of the
// URL so that no part of a URL ever becomes part of a path. Reads and writes are asynchronous and
// report on the main context; a write replaces the file atomically, so a reader never sees half
// a picture. The folder holds at most `maximumBytes`: after each write the oldest files go first
// until the rest fits.
class ImageDiskCache {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::uintmax_t defaultMaximumBytes = 200 * 1024 * 1024;

    explicit ImageDiskCache(std::string directory, std::uintmax_t maximumBytes = defaultMaximumBytes);
    // $XDG_CACHE_HOME/ksmm/images (~/.cache/ksmm/images when unset).
    static std::string defaultDirectory();

    const std::string& directory() const { return directory_; }
    std::string pathForURL(const std::string& url) const;

    // Reads the picture stored for url; nullopt when there is none (or it cannot be read).
    void load(const std::string& url, std::function<void(std::optional<Bytes>)> completion) const;
    // Stores bytes for url, creating the folder when needed; failures only cost a later download.
    void store(const std::string& url, const Bytes& bytes) const;
    // Deletes the file stored for url, if any.
    void remove(const std::string& url) const;
    // Deletes the oldest pictures until the folder holds at most maximumBytes.
    void trim() const;
    // The bytes of all pictures stored now.
    std::uintmax_t totalBytes() const;
    // Deletes every picture stored (files that are not the cache's own stay).
    void removeAll() const;

private:
    std::string directory_;
    std::uintmax_t maximumBytes_;
};

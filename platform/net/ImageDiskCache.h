#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Pictures kept on disk between runs, one file per URL, named by the SHA-256 hex digest of the
// URL so that no part of a URL ever becomes part of a path. Reads and writes are asynchronous and
// report on the main context; a write replaces the file atomically, so a reader never sees half
// a picture. Nothing is evicted: the folder is the user's cache, which the desktop may clear.
class ImageDiskCache {
public:
    using Bytes = std::vector<std::uint8_t>;

    explicit ImageDiskCache(std::string directory);
    // $XDG_CACHE_HOME/ksmm/images (~/.cache/ksmm/images when unset).
    static std::string defaultDirectory();

    const std::string& directory() const { return directory_; }
    std::string pathForURL(const std::string& url) const;

    // Reads the picture stored for url; nullopt when there is none (or it cannot be read).
    void load(const std::string& url, std::function<void(std::optional<Bytes>)> completion) const;
    // Stores bytes for url, creating the folder when needed; failures only cost a later download.
    void store(const std::string& url, const Bytes& bytes) const;

private:
    std::string directory_;
};

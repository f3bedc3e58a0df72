#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A small file that is always replaced whole. A write goes to a temporary file in the same folder,
// is flushed to the disk, and then renamed over the old file, so a crash or a failed write at any
// moment leaves either the old content or the new one, never a mixture.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    // The whole content; none when the file does not exist or cannot be read.
    std::optional<std::string> read() const;

    // Replaces the content. The folder is made (readable by the user only) when missing; the file
    // gets `permissions` (by default readable and writable by the user only). Returns false, with
    // the old file untouched and no temporary file left, when any step fails.
    bool write(std::string_view contents,
        std::filesystem::perms permissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write) const;

    // Deletes the file; true when it is gone afterwards.
    bool remove() const;

private:
    std::filesystem::path path_;
};

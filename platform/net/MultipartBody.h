#pragma once

#include <cstddef>
#include <string>

#include "platform/net/GLibPointers.h"

class MultipartFormData;

// The encoded bytes of a multipart form, ready to send. A form smaller than the threshold is
// encoded in memory; a larger one is written to a temporary file that is memory-mapped and
// unlinked at once, so its pages stream from disk as they are sent and the file is gone whatever
// happens to the request (or the process) afterwards.
class MultipartBody {
public:
    // The in-memory limit the app's uploads use: 10,000,000 bytes (not 10 MiB).
    static constexpr std::size_t defaultMemoryThreshold = 10'000'000;

    // Encodes the form; on failure returns null and sets errorMessage (nothing is left on disk).
    static GBytesPtr encode(const MultipartFormData& form, std::size_t memoryThreshold,
        const std::string& temporaryDirectory, std::string& errorMessage);

private:
    static GBytesPtr encodeInMemory(const MultipartFormData& form);
    static GBytesPtr encodeThroughFile(const MultipartFormData& form, const std::string& temporaryDirectory,
        std::string& errorMessage);
};

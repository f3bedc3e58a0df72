#include "platform/net/MultipartBody.h"

#include <cerrno>
#include <cstring>

#include <glib/gstdio.h>
#include <unistd.h>

#include "platform/net/MultipartFormData.h"

GBytesPtr MultipartBody::encode(const MultipartFormData& form, std::size_t memoryThreshold,
    const std::string& temporaryDirectory, std::string& errorMessage)
{
    if (form.encodedLength() < memoryThreshold)
        return encodeInMemory(form);
    return encodeThroughFile(form, temporaryDirectory, errorMessage);
}

GBytesPtr MultipartBody::encodeInMemory(const MultipartFormData& form)
{
    auto* buffer = new std::string;
    buffer->reserve(form.encodedLength());
    form.writeEncoded([buffer](const void* data, std::size_t size) {
        buffer->append(static_cast<const char*>(data), size);
        return true;
    });
    return GBytesPtr(g_bytes_new_with_free_func(buffer->data(), buffer->size(),
        [](gpointer owner) { delete static_cast<std::string*>(owner); }, buffer));
}

GBytesPtr MultipartBody::encodeThroughFile(const MultipartFormData& form, const std::string& temporaryDirectory,
    std::string& errorMessage)
{
    std::string path = temporaryDirectory + "/ksmm-upload-XXXXXX";
    int descriptor = g_mkstemp(path.data());
    if (descriptor < 0) {
        errorMessage = std::string("cannot create a temporary file: ") + std::strerror(errno);
        return nullptr;
    }
    bool written = form.writeEncoded([descriptor](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const char*>(data);
        while (size > 0) {
            ssize_t count = ::write(descriptor, bytes, size);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return false;
            bytes += count;
            size -= static_cast<std::size_t>(count);
        }
        return true;
    });
    if (!written)
        errorMessage = std::string("cannot write the temporary file: ") + std::strerror(errno);

    GBytesPtr body;
    if (written) {
        GError* mapError = nullptr;
        GMappedFile* mapped = g_mapped_file_new_from_fd(descriptor, FALSE, &mapError);
        if (mapped) {
            body.reset(g_mapped_file_get_bytes(mapped));
            g_mapped_file_unref(mapped);
        } else {
            errorMessage = std::string("cannot map the temporary file: ") + mapError->message;
            g_error_free(mapError);
        }
    }
    // The mapping keeps the data; the name goes now so no path out of here leaves the file behind.
    g_unlink(path.c_str());
    ::close(descriptor);
    return body;
}

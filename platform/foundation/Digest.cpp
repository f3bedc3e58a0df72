#include "platform/foundation/Digest.h"

#include <glib.h>

std::string Digest::md5(std::string_view bytes)
{
    // GLib's checksum, not the crypto library's: every request is signed with MD5 from the first
    // one at start, and the crypto library's first digest loads its configuration and providers.
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_MD5);
    if (!checksum)
        return {};
    g_checksum_update(checksum, reinterpret_cast<const guchar*>(bytes.data()), static_cast<gssize>(bytes.size()));
    std::string digest(16, '\0');
    gsize length = digest.size();
    g_checksum_get_digest(checksum, reinterpret_cast<guint8*>(digest.data()), &length);
    g_checksum_free(checksum);
    digest.resize(length);
    return digest;
}

std::string Digest::hexString(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

#include "platform/sdk/desktop/ImageFileDecoder.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <fstream>
#include <iterator>
#include <string_view>

std::optional<PickedImage> ImageFileDecoder::decodeFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad())
        return std::nullopt;
    return decode(std::move(bytes));
}

std::optional<PickedImage> ImageFileDecoder::decode(std::vector<std::uint8_t> bytes)
{
    if (bytes.empty())
        return std::nullopt;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    // A failed write closes the loader itself; after a good one, closing finishes the image.
    const bool decoded = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr)
        && gdk_pixbuf_loader_close(loader, nullptr);

    std::optional<PickedImage> picked;
    GdkPixbufFormat* format = gdk_pixbuf_loader_get_format(loader);
    GdkPixbuf* pixbuf = decoded ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (pixbuf && format) {
        gchar* formatName = gdk_pixbuf_format_get_name(format);
        std::string_view name = formatName ? formatName : "";
        if (name == "png" || name == "jpeg")
            picked = PickedImage { std::move(bytes), gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf) };
        g_free(formatName);
    }
    g_object_unref(loader);
    return picked;
}

#include "platform/ui/UIImage.h"

#include "platform/ui/AssetPack.h"
#include "platform/ui/SVGRenderer.h"
#include "platform/ui/UIScreen.h"

#include <cairo.h>
#include <cmath>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <map>
#include <utility>

namespace {

const std::string& defaultAssetFolder()
{
    static const std::string folder = std::string(KSMM_SOURCE_DIR) + "/app/Resources";
    return folder;
}

std::string& assetFolder()
{
    static std::string folder = defaultAssetFolder();
    return folder;
}

// The app's assets are prerendered into a pack in the build tree; any other folder holds its own.
std::string packPath()
{
    return assetFolder() == defaultAssetFolder() ? std::string(KSMM_ASSET_PACK) : assetFolder() + "/assets.pack";
}

// The asset folder's pack, opened on first use (none when it has none).
struct PackLookup {
    bool opened = false;
    std::shared_ptr<const AssetPack> pack;
};

PackLookup& packLookup()
{
    static PackLookup lookup;
    return lookup;
}

const AssetPack* assetPack()
{
    auto& lookup = packLookup();
    if (!lookup.opened) {
        lookup.opened = true;
        lookup.pack = AssetPack::open(packPath());
    }
    return lookup.pack.get();
}

using AssetKey = std::pair<std::string, CGFloat>;

std::map<AssetKey, std::shared_ptr<UIImage>>& assetCache()
{
    static std::map<AssetKey, std::shared_ptr<UIImage>> cache;
    return cache;
}

unsigned char premultiply(unsigned char channel, unsigned char alpha)
{
    return static_cast<unsigned char>((channel * alpha + 127) / 255);
}

unsigned char unpremultiply(unsigned char channel, unsigned char alpha)
{
    return alpha == 0 ? 0 : static_cast<unsigned char>(std::min(255, (channel * 255 + alpha / 2) / alpha));
}

// gdk-pixbuf's RGB(A) rows into a new premultiplied ARGB32 cairo surface.
cairo_surface_t* surfaceFromPixbuf(GdkPixbuf* pixbuf)
{
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const int sourceStride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* source = gdk_pixbuf_read_pixels(pixbuf);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    unsigned char* target = cairo_image_surface_get_data(surface);
    const int targetStride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const guchar* in = source + static_cast<std::ptrdiff_t>(y) * sourceStride;
        auto* out = reinterpret_cast<std::uint32_t*>(target + static_cast<std::ptrdiff_t>(y) * targetStride);
        for (int x = 0; x < width; ++x, in += channels) {
            const unsigned char alpha = hasAlpha ? in[3] : 255;
            out[x] = (std::uint32_t{alpha} << 24) | (std::uint32_t{premultiply(in[0], alpha)} << 16) |
                     (std::uint32_t{premultiply(in[1], alpha)} << 8) | premultiply(in[2], alpha);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// An opaque RGB pixbuf of the surface's colours (JPEG has no alpha).
GdkPixbuf* rgbPixbufFromSurface(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    const int targetStride = gdk_pixbuf_get_rowstride(pixbuf);
    guchar* target = gdk_pixbuf_get_pixels(pixbuf);
    const unsigned char* source = cairo_image_surface_get_data(surface);
    const int sourceStride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* in = reinterpret_cast<const std::uint32_t*>(source + static_cast<std::ptrdiff_t>(y) * sourceStride);
        guchar* out = target + static_cast<std::ptrdiff_t>(y) * targetStride;
        for (int x = 0; x < width; ++x, out += 3) {
            const auto alpha = static_cast<unsigned char>(in[x] >> 24);
            out[0] = unpremultiply(static_cast<unsigned char>(in[x] >> 16), alpha);
            out[1] = unpremultiply(static_cast<unsigned char>(in[x] >> 8), alpha);
            out[2] = unpremultiply(static_cast<unsigned char>(in[x]), alpha);
        }
    }
    return pixbuf;
}

// An asset prerendered at this scale, as the phone platform scales them (1, 2 or 3 pixels a
// point): the build packs the app's SVG assets ready to draw, so starting decodes nothing.
cairo_surface_t* prerendered(const std::string& name, CGFloat scale)
{
    const AssetPack* pack = assetPack();
    if (!pack || scale != std::floor(scale) || scale < 1 || scale > 9)
        return nullptr;
    return pack->surface(name, static_cast<int>(scale));
}

std::shared_ptr<UIImage> loadFile(const std::string& path)
{
    gchar* contents = nullptr;
    gsize length = 0;
    if (!g_file_get_contents(path.c_str(), &contents, &length, nullptr))
        return nullptr;
    auto image = UIImage::fromData(reinterpret_cast<const std::uint8_t*>(contents), length);
    g_free(contents);
    return image;
}

gboolean appendBytes(const gchar* buffer, gsize count, GError**, gpointer data)
{
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(data);
    bytes->insert(bytes->end(), buffer, buffer + count);
    return TRUE;
}

cairo_status_t appendPNGBytes(void* data, const unsigned char* buffer, unsigned int count)
{
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(data);
    bytes->insert(bytes->end(), buffer, buffer + count);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

UIImage::UIImage(cairo_surface_t* surface, CGFloat scale, UIImageRenderingMode mode)
    : surface_(surface), scale_(scale > 0 ? scale : 1), renderingMode_(mode)
{
}

UIImage::~UIImage() { cairo_surface_destroy(surface_); }

int UIImage::pixelWidth() const { return cairo_image_surface_get_width(surface_); }

int UIImage::pixelHeight() const { return cairo_image_surface_get_height(surface_); }

void UIImage::setAssetDirectory(const std::string& directory)
{
    assetFolder() = directory;
    assetCache().clear();
    packLookup() = {};
}

const std::string& UIImage::assetDirectory() { return assetFolder(); }

std::string UIImage::assetPackPath() { return packPath(); }

std::shared_ptr<UIImage> UIImage::named(const std::string& name)
{
    // Names are single file names; anything that could leave the asset folder is not an asset.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        return nullptr;
    const CGFloat scale = UIScreen::main().scale();
    const AssetKey key{name, scale};
    auto& cache = assetCache();
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    std::shared_ptr<UIImage> image;
    cairo_surface_t* drawn = prerendered(name, scale);
    if (!drawn)
        drawn = SVGRenderer::renderFile(assetFolder() + "/" + name + ".svg", scale);
    if (drawn)
        image = std::shared_ptr<UIImage>(new UIImage(drawn, scale, UIImageRenderingMode::Automatic));
    else
        image = loadFile(assetFolder() + "/" + name + ".png");
    cache[key] = image;
    return image;
}

std::shared_ptr<UIImage> UIImage::fromData(const std::vector<std::uint8_t>& data, CGFloat scale)
{
    return fromData(data.data(), data.size(), scale);
}

std::shared_ptr<UIImage> UIImage::fromData(const std::uint8_t* data, std::size_t size, CGFloat scale)
{
    if (!data || size == 0)
        return nullptr;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    GError* error = nullptr;
    const bool written = gdk_pixbuf_loader_write(loader, data, size, &error);
    g_clear_error(&error);
    const bool closed = gdk_pixbuf_loader_close(loader, &error);
    g_clear_error(&error);
    GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    std::shared_ptr<UIImage> image;
    if (pixbuf)
        image = std::shared_ptr<UIImage>(new UIImage(surfaceFromPixbuf(pixbuf), scale, UIImageRenderingMode::Automatic));
    g_object_unref(loader);
    return image;
}

std::shared_ptr<UIImage> UIImage::fromSurface(cairo_surface_t* surface, CGFloat scale)
{
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return nullptr;
    return std::shared_ptr<UIImage>(new UIImage(cairo_surface_reference(surface), scale, UIImageRenderingMode::Automatic));
}

std::shared_ptr<UIImage> UIImage::filled(CGSize size, float red, float green, float blue, float alpha, CGFloat scale)
{
    const int width = static_cast<int>(std::ceil(size.width * scale));
    const int height = static_cast<int>(std::ceil(size.height * scale));
    if (width <= 0 || height <= 0)
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, red, green, blue, alpha);
    cairo_paint(cr);
    cairo_destroy(cr);
    return std::shared_ptr<UIImage>(new UIImage(surface, scale, UIImageRenderingMode::Automatic));
}

std::shared_ptr<UIImage> UIImage::withRenderingMode(UIImageRenderingMode mode) const
{
    return std::shared_ptr<UIImage>(new UIImage(cairo_surface_reference(surface_), scale_, mode));
}

std::optional<std::vector<std::uint8_t>> UIImage::jpegData(CGFloat quality) const
{
    GdkPixbuf* pixbuf = rgbPixbufFromSurface(surface_);
    const std::string qualityText = std::to_string(static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100)));
    std::vector<std::uint8_t> bytes;
    GError* error = nullptr;
    const bool saved = gdk_pixbuf_save_to_callback(pixbuf, appendBytes, &bytes, "jpeg", &error, "quality",
                                                   qualityText.c_str(), nullptr);
    g_clear_error(&error);
    g_object_unref(pixbuf);
    if (!saved || bytes.empty())
        return std::nullopt;
    return bytes;
}

std::optional<std::vector<std::uint8_t>> UIImage::pngData() const
{
    std::vector<std::uint8_t> bytes;
    if (cairo_surface_write_to_png_stream(surface_, appendPNGBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return bytes;
}

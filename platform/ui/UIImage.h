#pragma once

#include "platform/ui/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

enum class UIImageRenderingMode { Automatic, AlwaysOriginal, AlwaysTemplate };

// A decoded bitmap with a scale: size() is in points, the pixels are size × scale. Images are
// immutable and shared; a missing or undecodable image is a null pointer, never a crash.
class UIImage {
public:
    // An asset of the app at the screen scale: prerendered in the asset folder's pack (the app's
    // own in the build tree; see AssetPack), else <name>.svg drawn at that scale, else <name>.png.
    // Loaded once per name and scale; nullptr when there is no such asset.
    static std::shared_ptr<UIImage> named(const std::string& name);
    // PNG, JPEG or GIF bytes (the first frame of a GIF); nullptr when they do not decode. Safe on any
    // thread (the app decodes pictures from the network off the main thread).
    static std::shared_ptr<UIImage> fromData(const std::vector<std::uint8_t>& data, CGFloat scale = 1);
    static std::shared_ptr<UIImage> fromData(const std::uint8_t* data, std::size_t size, CGFloat scale = 1);
    // Takes a reference on an ARGB32 image surface whose pixels are `scale` per point.
    static std::shared_ptr<UIImage> fromSurface(cairo_surface_t* surface, CGFloat scale = 1);
    // A plain image of one colour (placeholders, tests).
    static std::shared_ptr<UIImage> filled(CGSize size, float red, float green, float blue, float alpha = 1,
                                           CGFloat scale = 1);
    // Where named() looks; tests may point it at a folder of their own.
    static void setAssetDirectory(const std::string& directory);
    static const std::string& assetDirectory();
    // The pack of prerendered assets named() looks in first, for the asset folder.
    static std::string assetPackPath();

    ~UIImage();
    UIImage(const UIImage&) = delete;
    UIImage& operator=(const UIImage&) = delete;

    CGSize size() const { return {pixelWidth() / scale_, pixelHeight() / scale_}; }
    CGFloat scale() const { return scale_; }
    int pixelWidth() const;
    int pixelHeight() const;
    UIImageRenderingMode renderingMode() const { return renderingMode_; }
    // The same pixels with another rendering mode (the tab bar's "original" images).
    std::shared_ptr<UIImage> withRenderingMode(UIImageRenderingMode mode) const;

    // JPEG bytes at a quality 0...1; empty when encoding fails.
    std::optional<std::vector<std::uint8_t>> jpegData(CGFloat quality) const;
    std::optional<std::vector<std::uint8_t>> pngData() const;

    // The pixels (ARGB32, premultiplied), for drawing.
    cairo_surface_t* surface() const { return surface_; }

private:
    UIImage(cairo_surface_t* surface, CGFloat scale, UIImageRenderingMode mode);
    cairo_surface_t* surface_;
    CGFloat scale_;
    UIImageRenderingMode renderingMode_;
};

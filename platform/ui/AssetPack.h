#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

// The app's prerendered assets in one file: every asset at every scale as ready premultiplied
// ARGB32 rows in this machine's byte order, with an index sorted by name and scale. The file is
// mapped into memory once and its images are cairo surfaces over the mapping, so showing an asset
// costs a lookup, neither a read nor a decoding. The build writes it (app/tools/PackAssets.cpp).
class AssetPack : public std::enable_shared_from_this<AssetPack> {
public:
    struct Image {
        std::string name;
        int scale = 1;
        // An ARGB32 image surface; the writer only reads it.
        cairo_surface_t* surface = nullptr;
    };

    // Writes the images (in any order, each name and scale once) as a pack at `path`, through a
    // file beside it renamed into place, so a program that has the old pack mapped keeps it whole.
    // False with the reason in `error` when an image is not ARGB32 or the file cannot be written.
    static bool write(const std::string& path, const std::vector<Image>& images, std::string& error);

    // The pack at `path`, mapped; nullptr when there is none, or it is not a whole pack of this
    // format and byte order (a damaged or foreign file is no pack: its assets are drawn instead).
    static std::shared_ptr<const AssetPack> open(const std::string& path);

    ~AssetPack();
    AssetPack(const AssetPack&) = delete;
    AssetPack& operator=(const AssetPack&) = delete;

    // A new reference to the image of `name` at `scale` (pixels per point), its pixels in the
    // mapping, which the surface keeps while it lives; nullptr when the pack has none.
    cairo_surface_t* surface(std::string_view name, int scale) const;
    std::size_t count() const;

private:
    struct Entry;
    AssetPack(void* mapping, std::size_t size);
    const Entry* entries() const;
    std::string_view nameOf(const Entry& entry) const;
    bool valid() const;

    void* mapping_;
    std::size_t size_;
};

#include "platform/ui/AssetPack.h"

#include <algorithm>
#include <cairo.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

// The file: a header, the index (entries sorted by name, then scale), the names, then each
// image's rows at an offset aligned for the pixel code. Numbers are in the writer's byte order,
// which the header records, so a pack from a machine of the other order is refused, not misread.

namespace {

constexpr char packMagic[8] = {'K', 'S', 'M', 'M', 'P', 'A', 'C', 'K'};
constexpr std::uint32_t byteOrderMark = 0x01020304;
constexpr std::uint32_t packVersion = 1;
constexpr std::uint64_t pixelAlignment = 64;
// Beyond these a file is damaged, not a pack: scales a screen has, sizes cairo takes.
constexpr std::uint32_t largestScale = 9;
constexpr std::uint32_t largestSide = 32767;

struct Header {
    char magic[8];
    std::uint32_t byteOrder;
    std::uint32_t version;
    std::uint32_t count;
    std::uint32_t reserved;
};

std::uint64_t alignedUp(std::uint64_t offset) { return (offset + pixelAlignment - 1) / pixelAlignment * pixelAlignment; }

cairo_user_data_key_t packKey;

} // namespace

struct AssetPack::Entry {
    std::uint32_t nameOffset;
    std::uint32_t nameLength;
    std::uint32_t scale;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t stride;
    std::uint64_t pixelOffset;
};

bool AssetPack::write(const std::string& path, const std::vector<Image>& images, std::string& error)
{
    std::vector<const Image*> sorted;
    for (const auto& image : images) {
        if (!image.surface || cairo_surface_get_type(image.surface) != CAIRO_SURFACE_TYPE_IMAGE
            || cairo_image_surface_get_format(image.surface) != CAIRO_FORMAT_ARGB32 || image.name.empty()
            || image.scale < 1 || static_cast<std::uint32_t>(image.scale) > largestScale) {
            error = image.name + "@" + std::to_string(image.scale) + "x is no ARGB32 image of a named asset at a screen scale";
            return false;
        }
        sorted.push_back(&image);
    }
    const auto order = [](const Image* image) { return std::tie(image->name, image->scale); };
    std::sort(sorted.begin(), sorted.end(), [&](const Image* a, const Image* b) { return order(a) < order(b); });
    if (const auto twice = std::adjacent_find(sorted.begin(), sorted.end(),
            [&](const Image* a, const Image* b) { return order(a) == order(b); });
        twice != sorted.end()) {
        error = (*twice)->name + "@" + std::to_string((*twice)->scale) + "x comes twice";
        return false;
    }

    Header header {};
    std::memcpy(header.magic, packMagic, sizeof packMagic);
    header.byteOrder = byteOrderMark;
    header.version = packVersion;
    header.count = static_cast<std::uint32_t>(sorted.size());
    std::vector<Entry> entries;
    std::string names;
    std::uint64_t offset = sizeof(Header) + sorted.size() * sizeof(Entry);
    for (const Image* image : sorted)
        offset += image->name.size();
    for (const Image* image : sorted) {
        cairo_surface_flush(image->surface);
        Entry entry {};
        entry.nameOffset = static_cast<std::uint32_t>(sizeof(Header) + sorted.size() * sizeof(Entry) + names.size());
        entry.nameLength = static_cast<std::uint32_t>(image->name.size());
        entry.scale = static_cast<std::uint32_t>(image->scale);
        entry.width = static_cast<std::uint32_t>(cairo_image_surface_get_width(image->surface));
        entry.height = static_cast<std::uint32_t>(cairo_image_surface_get_height(image->surface));
        entry.stride = static_cast<std::uint32_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, static_cast<int>(entry.width)));
        offset = alignedUp(offset);
        entry.pixelOffset = offset;
        offset += static_cast<std::uint64_t>(entry.stride) * entry.height;
        names += image->name;
        entries.push_back(entry);
    }

    const std::string partial = path + ".partial";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file) {
        error = "cannot write " + partial + ": " + std::strerror(errno);
        return false;
    }
    bool written = std::fwrite(&header, sizeof header, 1, file) == 1
        && std::fwrite(entries.data(), sizeof(Entry), entries.size(), file) == entries.size()
        && std::fwrite(names.data(), 1, names.size(), file) == names.size();
    std::uint64_t position = sizeof(Header) + entries.size() * sizeof(Entry) + names.size();
    const std::vector<char> padding(pixelAlignment, 0);
    for (std::size_t i = 0; written && i < sorted.size(); ++i) {
        const Entry& entry = entries[i];
        written = std::fwrite(padding.data(), 1, entry.pixelOffset - position, file) == entry.pixelOffset - position;
        const unsigned char* rows = cairo_image_surface_get_data(sorted[i]->surface);
        const int sourceStride = cairo_image_surface_get_stride(sorted[i]->surface);
        for (std::uint32_t y = 0; written && y < entry.height; ++y)
            written = std::fwrite(rows + static_cast<std::ptrdiff_t>(y) * sourceStride, 1, entry.stride, file) == entry.stride;
        position = entry.pixelOffset + static_cast<std::uint64_t>(entry.stride) * entry.height;
    }
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(partial.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

std::shared_ptr<const AssetPack> AssetPack::open(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    void* mapping = MAP_FAILED;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= static_cast<off_t>(sizeof(Header))) {
        // Private and writable: the images are only read, and a stray write would change this
        // process's copy of a page, never the file.
        mapping = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE, descriptor, 0);
    }
    ::close(descriptor);
    if (mapping == MAP_FAILED)
        return nullptr;
    std::shared_ptr<AssetPack> pack(new AssetPack(mapping, static_cast<std::size_t>(status.st_size)));
    if (!pack->valid())
        return nullptr;
    return pack;
}

AssetPack::AssetPack(void* mapping, std::size_t size)
    : mapping_(mapping)
    , size_(size)
{
}

AssetPack::~AssetPack() { munmap(mapping_, size_); }

std::size_t AssetPack::count() const
{
    Header header {};
    std::memcpy(&header, mapping_, sizeof header);
    return header.count;
}

const AssetPack::Entry* AssetPack::entries() const
{
    return reinterpret_cast<const Entry*>(static_cast<const char*>(mapping_) + sizeof(Header));
}

std::string_view AssetPack::nameOf(const Entry& entry) const
{
    return { static_cast<const char*>(mapping_) + entry.nameOffset, entry.nameLength };
}

bool AssetPack::valid() const
{
    Header header {};
    std::memcpy(&header, mapping_, sizeof header);
    if (std::memcmp(header.magic, packMagic, sizeof packMagic) != 0 || header.byteOrder != byteOrderMark
        || header.version != packVersion || header.count > (size_ - sizeof(Header)) / sizeof(Entry))
        return false;
    const Entry* previous = nullptr;
    for (const Entry* entry = entries(); entry != entries() + header.count; previous = entry++) {
        const bool fits = entry->nameLength > 0 && std::uint64_t { entry->nameOffset } + entry->nameLength <= size_
            && entry->scale >= 1 && entry->scale <= largestScale && entry->width >= 1 && entry->width <= largestSide
            && entry->height >= 1 && entry->height <= largestSide
            && entry->stride == static_cast<std::uint32_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, static_cast<int>(entry->width)))
            && entry->pixelOffset % pixelAlignment == 0 && entry->pixelOffset <= size_
            && std::uint64_t { entry->stride } * entry->height <= size_ - entry->pixelOffset;
        // The lookup halves the index, so it must be in order, each name and scale once.
        if (!fits || (previous && std::tuple(nameOf(*previous), previous->scale) >= std::tuple(nameOf(*entry), entry->scale)))
            return false;
    }
    return true;
}

cairo_surface_t* AssetPack::surface(std::string_view name, int scale) const
{
    const Entry* begin = entries();
    const Entry* end = begin + count();
    const auto key = std::tuple(name, static_cast<std::uint32_t>(scale));
    const Entry* found = std::lower_bound(begin, end, key,
        [this](const Entry& entry, const auto& wanted) { return std::tuple(nameOf(entry), entry.scale) < wanted; });
    if (found == end || std::tuple(nameOf(*found), found->scale) != key)
        return nullptr;
    auto* pixels = static_cast<unsigned char*>(mapping_) + found->pixelOffset;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32,
        static_cast<int>(found->width), static_cast<int>(found->height), static_cast<int>(found->stride));
    // The surface keeps the mapping: an image outlives a pack that is no longer looked in.
    auto* keep = new std::shared_ptr<const AssetPack>(shared_from_this());
    if (cairo_surface_set_user_data(surface, &packKey, keep, [](void* data) {
            delete static_cast<std::shared_ptr<const AssetPack>*>(data);
        }) != CAIRO_STATUS_SUCCESS) {
        delete keep;
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

#include "platform/ui/AssetPack.h"
#include "platform/ui/SVGRenderer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>
#include <cairo.h>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

// The colour of one pixel as (alpha, red, green, blue) bytes, premultiplied.
std::uint32_t argbAt(const UIImage& image, int x, int y)
{
    cairo_surface_flush(image.surface());
    const unsigned char* row = cairo_image_surface_get_data(image.surface()) + y * cairo_image_surface_get_stride(image.surface());
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// A named asset as a screen of this scale loads it (the screen's scale is put back).
std::shared_ptr<UIImage> namedAtScale(const std::string& name, CGFloat scale)
{
    const CGFloat previousScale = UIScreen::main().scale();
    UIScreen::main().setScale(scale);
    auto image = UIImage::named(name);
    UIScreen::main().setScale(previousScale);
    return image;
}

// Whether the address lies in a mapping of the file at `path` (the pixels were not copied out).
bool inMappingOf(const void* address, const std::string& path)
{
    const std::string file = std::filesystem::canonical(path).string();
    std::ifstream maps("/proc/self/maps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t begin = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream fields(line);
        fields >> std::hex >> begin >> dash >> end;
        if (line.size() > file.size() && line.ends_with(" " + file) && at >= begin && at < end)
            return true;
    }
    return false;
}

// A solid square of PNG bytes.
std::string pngSquare(CGFloat side, float red, float green, float blue)
{
    const auto png = *UIImage::filled({side, side}, red, green, blue)->pngData();
    return std::string(png.begin(), png.end());
}

// A folder of assets for one test, removed afterwards; the real folder is restored.
class AssetFolder {
public:
    AssetFolder() : previous_(UIImage::assetDirectory())
    {
        path_ = std::filesystem::temp_directory_path() / ("ksmm-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
        UIImage::setAssetDirectory(path_.string());
    }
    ~AssetFolder()
    {
        UIImage::setAssetDirectory(previous_);
        std::filesystem::remove_all(path_);
    }
    void write(const std::string& name, const std::string& contents) const
    {
        std::ofstream(path_ / name, std::ios::binary) << contents;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream file(path_ / name, std::ios::binary);
        return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
    }
    // The folder's pack of plain squares: name, scale, side in points and colour of each.
    void writePack(const std::vector<std::tuple<std::string, int, CGFloat, float, float, float>>& squares) const
    {
        std::vector<std::shared_ptr<UIImage>> kept;
        std::vector<AssetPack::Image> images;
        for (const auto& [name, scale, side, red, green, blue] : squares) {
            kept.push_back(UIImage::filled({ side, side }, red, green, blue, 1, scale));
            images.push_back({ name, scale, kept.back()->surface() });
        }
        std::string error;
        ASSERT_TRUE(AssetPack::write((path_ / "assets.pack").string(), images, error)) << error;
    }

private:
    std::string previous_;
    std::filesystem::path path_;
};

} // namespace

// Tests that PNG bytes decode to an image of the same size and colour.
TEST(ImageTests, PngRoundTrip)
{
    auto original = UIImage::filled({4, 3}, 1, 0, 0);
    ASSERT_TRUE(original);
    const auto png = original->pngData();
    ASSERT_TRUE(png);
    auto decoded = UIImage::fromData(*png, 2);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixelWidth(), 4);
    EXPECT_EQ(decoded->size(), (CGSize{2, 1.5}));
    EXPECT_EQ(argbAt(*decoded, 1, 1), 0xFFFF0000u);
}

// Tests that JPEG encoding honours the quality and gives bytes that decode again.
TEST(ImageTests, JpegEncodingAtQuality)
{
    auto image = UIImage::filled({64, 64}, 0.2f, 0.6f, 0.9f);
    const auto high = image->jpegData(1.0);
    const auto low = image->jpegData(0.1);
    ASSERT_TRUE(high && low);
    EXPECT_EQ((*high)[0], 0xFF);
    EXPECT_EQ((*high)[1], 0xD8);
    EXPECT_LE(low->size(), high->size());
    auto decoded = UIImage::fromData(*low);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), (CGSize{64, 64}));
}

// Tests that GIF bytes decode and that empty or broken bytes give no image instead of a crash.
TEST(ImageTests, DecodesGifAndRejectsGarbage)
{
    const std::vector<std::uint8_t> gif{0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF, 0xFF,
                                        0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
                                        0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    auto image = UIImage::fromData(gif);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (CGSize{1, 1}));
    EXPECT_FALSE(UIImage::fromData(std::vector<std::uint8_t>{}));
    EXPECT_FALSE(UIImage::fromData(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 1, 2, 3}));
    auto png = UIImage::filled({8, 8}, 0, 0, 0)->pngData();
    png->resize(png->size() / 2);
    EXPECT_FALSE(UIImage::fromData(*png));
}

// Tests that a named SVG asset renders at the screen scale with its size in points, PNG assets
// load too, and a missing or escaping name is no image.
TEST(ImageTests, NamedAssets)
{
    AssetFolder assets;
    assets.write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                            R"(<rect width="20" height="10" fill="#0000ff"/></svg>)");
    assets.write("plain.png", pngSquare(3, 0, 1, 0));
    auto dot = namedAtScale("dot", 3);
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->size(), (CGSize{20, 10}));
    EXPECT_EQ(dot->pixelWidth(), 60);
    EXPECT_EQ(argbAt(*dot, 30, 15), 0xFF0000FFu);
    auto plain = UIImage::named("plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->size(), (CGSize{3, 3}));
    EXPECT_FALSE(UIImage::named("missing"));
    EXPECT_FALSE(UIImage::named("../dot"));
    EXPECT_FALSE(UIImage::named(""));
    EXPECT_EQ(plain->withRenderingMode(UIImageRenderingMode::AlwaysOriginal)->renderingMode(),
              UIImageRenderingMode::AlwaysOriginal);
}

// Tests the lookup order of a named asset: the folder's pack at the screen's scale, its pixels
// used where they lie (no copy, kept while an image has them), comes before the SVG, which is
// drawn at any scale the pack lacks.
TEST(ImageTests, PackedAssetsComeBeforeTheirSVG)
{
    AssetFolder assets;
    assets.write("icon.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                             R"(<rect width="4" height="4" fill="#0000ff"/></svg>)");
    assets.writePack({ { "icon", 2, 4, 1, 0, 0 }, { "other", 2, 1, 0, 1, 0 } });
    auto prerendered = namedAtScale("icon", 2);
    auto drawn = namedAtScale("icon", 1);
    ASSERT_TRUE(prerendered && drawn);
    EXPECT_EQ(prerendered->size(), (CGSize{4, 4}));
    EXPECT_EQ(prerendered->scale(), 2);
    EXPECT_EQ(argbAt(*prerendered, 7, 7), 0xFFFF0000u);
    EXPECT_EQ(drawn->size(), (CGSize{4, 4}));
    EXPECT_EQ(argbAt(*drawn, 1, 1), 0xFF0000FFu);
    const auto pack = AssetPack::open(UIImage::assetPackPath());
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->count(), 2u);
    cairo_surface_t* packed = pack->surface("icon", 2);
    ASSERT_TRUE(packed);
    EXPECT_TRUE(inMappingOf(cairo_image_surface_get_data(prerendered->surface()), UIImage::assetPackPath()));
    EXPECT_TRUE(inMappingOf(cairo_image_surface_get_data(packed), UIImage::assetPackPath()));
    cairo_surface_destroy(packed);
    EXPECT_FALSE(pack->surface("icon", 3));
    EXPECT_FALSE(pack->surface("ico", 2));
    EXPECT_FALSE(namedAtScale("other", 1));
    // The image stays whole after its pack is no longer looked in.
    UIImage::setAssetDirectory(std::filesystem::temp_directory_path().string());
    EXPECT_EQ(argbAt(*prerendered, 7, 7), 0xFFFF0000u);
}

// Tests that a pack that is damaged, cut short or written in another byte order is no pack: it is
// never read past its end or misread, and its assets are drawn from their SVGs instead.
TEST(ImageTests, DamagedPacksAreIgnored)
{
    AssetFolder assets;
    assets.write("icon.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                             R"(<rect width="4" height="4" fill="#0000ff"/></svg>)");
    assets.writePack({ { "a", 1, 2, 0, 1, 0 }, { "icon", 1, 4, 1, 0, 0 } });
    const std::string whole = assets.read("assets.pack");
    ASSERT_TRUE(AssetPack::open(UIImage::assetPackPath()));
    // The header is 24 bytes (magic, byte order, version, count, reserved), then 32 a entry:
    // name offset and length, scale, width, height, stride, pixel offset (8 bytes).
    const auto changed = [&](std::size_t at, const std::string& bytes) {
        std::string damaged = whole;
        damaged.replace(at, bytes.size(), bytes);
        return damaged;
    };
    const std::string firstNameAt = whole.substr(24, 4);
    const std::string secondNameAt = whole.substr(56, 4);
    const std::vector<std::pair<const char*, std::string>> cases {
        { "empty", "" },
        { "cut short", whole.substr(0, whole.size() - 1) },
        { "only the header", whole.substr(0, 24) },
        { "another format", changed(0, "XSMMPACK") },
        { "another byte order", changed(8, std::string { whole[11], whole[10], whole[9], whole[8] }) },
        { "another version", changed(12, std::string("\x07\x00\x00\x07", 4)) },
        { "more entries than the file holds", changed(16, std::string("\xff\xff\x00\x00", 4)) },
        { "a name past the end", changed(24, std::string("\xff\xff\xff\x00", 4)) },
        { "a scale no screen has", changed(32, std::string("\x00\x00\x00\x00", 4)) },
        { "rows narrower than the width", changed(44, std::string("\x04\x00\x00\x00", 4)) },
        { "pixels past the end", changed(48, std::string("\x00\xff\xff\x00\x00\x00\x00\x00", 8)) },
        { "entries out of order", changed(56, firstNameAt).replace(24, 4, secondNameAt) },
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        assets.write("assets.pack", bytes);
        EXPECT_FALSE(AssetPack::open(UIImage::assetPackPath()));
        UIImage::setAssetDirectory(UIImage::assetDirectory()); // looks again, in the new file
        auto icon = UIImage::named("icon");
        ASSERT_TRUE(icon);
        EXPECT_EQ(argbAt(*icon, 1, 1), 0xFF0000FFu);
    }
}

// Tests that the build packs every asset of the app at each scale with exactly the pixels its SVG
// draws, so no packed image is stale or misnamed, and that named() shows the packed one.
TEST(ImageTests, AppAssetsArePackedFromTheirSVGs)
{
    ASSERT_EQ(UIImage::assetDirectory(), std::string(KSMM_SOURCE_DIR) + "/app/Resources");
    const auto pack = AssetPack::open(UIImage::assetPackPath());
    ASSERT_TRUE(pack) << "no pack at " << UIImage::assetPackPath();
    std::size_t compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(UIImage::assetDirectory())) {
        if (entry.path().extension() != ".svg")
            continue;
        for (const int scale : {1, 2, 3}) {
            const std::string name = entry.path().stem().string();
            SCOPED_TRACE(name + " at " + std::to_string(scale));
            cairo_surface_t* packed = pack->surface(name, scale);
            cairo_surface_t* drawn = SVGRenderer::renderFile(entry.path().string(), scale);
            ASSERT_TRUE(packed && drawn);
            const auto asset = UIImage::fromSurface(packed, scale);
            const auto expected = UIImage::fromSurface(drawn, scale);
            cairo_surface_destroy(packed);
            cairo_surface_destroy(drawn);
            ASSERT_EQ(asset->pixelWidth(), expected->pixelWidth());
            ASSERT_EQ(asset->pixelHeight(), expected->pixelHeight());
            int differing = 0;
            for (int y = 0; y < asset->pixelHeight(); ++y)
                for (int x = 0; x < asset->pixelWidth(); ++x)
                    differing += argbAt(*asset, x, y) != argbAt(*expected, x, y);
            EXPECT_EQ(differing, 0);
            const auto named = namedAtScale(name, scale);
            ASSERT_TRUE(named);
            EXPECT_TRUE(inMappingOf(cairo_image_surface_get_data(named->surface()), UIImage::assetPackPath()));
            ++compared;
        }
    }
    EXPECT_GT(compared, 0u);
    EXPECT_EQ(pack->count(), compared);
}

#include "platform/ui/SVGRenderer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>
#include <cairo.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The colour of one pixel as (alpha, red, green, blue) bytes, premultiplied.
std::uint32_t pixelAt(const UIImage& image, int x, int y)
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
    EXPECT_EQ(pixelAt(*decoded, 1, 1), 0xFFFF0000u);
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
    EXPECT_EQ(pixelAt(*dot, 30, 15), 0xFF0000FFu);
    auto plain = UIImage::named("plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->size(), (CGSize{3, 3}));
    EXPECT_FALSE(UIImage::named("missing"));
    EXPECT_FALSE(UIImage::named("../dot"));
    EXPECT_FALSE(UIImage::named(""));
    EXPECT_EQ(plain->withRenderingMode(UIImageRenderingMode::AlwaysOriginal)->renderingMode(),
              UIImageRenderingMode::AlwaysOriginal);
}

// Tests the lookup order of a named asset: a prerendered "<name>@<scale>x.png" at the screen's
// scale comes before the SVG, which is drawn at any scale without one.
TEST(ImageTests, PrerenderedAssetsComeBeforeTheirSVG)
{
    AssetFolder assets;
    assets.write("icon.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                             R"(<rect width="4" height="4" fill="#0000ff"/></svg>)");
    assets.write("icon@2x.png", pngSquare(8, 1, 0, 0));
    auto prerendered = namedAtScale("icon", 2);
    auto drawn = namedAtScale("icon", 1);
    ASSERT_TRUE(prerendered && drawn);
    EXPECT_EQ(prerendered->size(), (CGSize{4, 4}));
    EXPECT_EQ(prerendered->scale(), 2);
    EXPECT_EQ(pixelAt(*prerendered, 3, 3), 0xFFFF0000u);
    EXPECT_EQ(drawn->size(), (CGSize{4, 4}));
    EXPECT_EQ(pixelAt(*drawn, 1, 1), 0xFF0000FFu);
}

// Tests that every asset of the app, prerendered by the build, has the pixels its SVG draws at each
// scale (within the rounding of PNG's unpremultiplied colours), so no raster is stale or misnamed.
TEST(ImageTests, AppAssetsArePrerenderedFromTheirSVGs)
{
    ASSERT_EQ(UIImage::assetDirectory(), std::string(KSMM_SOURCE_DIR) + "/app/Resources");
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(UIImage::assetDirectory())) {
        if (entry.path().extension() != ".svg")
            continue;
        for (const CGFloat scale : {1.0, 2.0, 3.0}) {
            SCOPED_TRACE(entry.path().stem().string() + " at " + std::to_string(scale));
            auto asset = namedAtScale(entry.path().stem().string(), scale);
            cairo_surface_t* drawn = SVGRenderer::renderFile(entry.path().string(), scale);
            ASSERT_TRUE(asset && drawn);
            auto expected = UIImage::fromSurface(drawn, scale);
            cairo_surface_destroy(drawn);
            ASSERT_EQ(asset->pixelWidth(), expected->pixelWidth());
            ASSERT_EQ(asset->pixelHeight(), expected->pixelHeight());
            int worst = 0;
            for (int y = 0; y < asset->pixelHeight(); ++y)
                for (int x = 0; x < asset->pixelWidth(); ++x)
                    for (int shift = 0; shift < 32; shift += 8)
                        worst = std::max(worst, std::abs(static_cast<int>((pixelAt(*asset, x, y) >> shift) & 0xFF) -
                                                         static_cast<int>((pixelAt(*expected, x, y) >> shift) & 0xFF)));
            EXPECT_LE(worst, 1);
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

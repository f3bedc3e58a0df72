#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

#include <cairo.h>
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
    const auto greenPng = *UIImage::filled({3, 3}, 0, 1, 0)->pngData();
    assets.write("plain.png", std::string(greenPng.begin(), greenPng.end()));
    const CGFloat previousScale = UIScreen::main().scale();
    UIScreen::main().setScale(3);
    auto dot = UIImage::named("dot");
    UIScreen::main().setScale(previousScale);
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

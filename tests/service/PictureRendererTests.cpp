#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <cairo.h>

#include "service/PictureRenderer.h"

namespace {

struct ReadState {
    const std::string* png;
    std::size_t offset = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length)
{
    auto& state = *static_cast<ReadState*>(closure);
    if (state.png->size() - state.offset < length)
        return CAIRO_STATUS_READ_ERROR;
    std::copy_n(state.png->data() + state.offset, length, data);
    state.offset += length;
    return CAIRO_STATUS_SUCCESS;
}

// The pixel columns and rows the text (white on a coloured tile) covers.
struct TextBox {
    int left = -1, right = -1, top = -1, bottom = -1;
    bool empty() const { return left < 0; }
};

TextBox textBox(const std::string& png)
{
    ReadState state { &png };
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png_stream(readBytes, &state), cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS);
    TextBox box;
    const int width = cairo_image_surface_get_width(surface.get());
    const int height = cairo_image_surface_get_height(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + y * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = row[x];
            const bool white = ((value >> 16) & 0xFF) > 230 && ((value >> 8) & 0xFF) > 230 && (value & 0xFF) > 230;
            if (!white)
                continue;
            box.left = box.empty() ? x : std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = box.top < 0 ? y : box.top;
            box.bottom = y;
        }
    }
    return box;
}

// Tests that the whole text of a picture shows: a text wider than its tile (the ID pictures'
// five characters) is drawn smaller, clear of the edges a picture shown filled may lose, and still
// large; a short text keeps its size.
TEST(PictureRendererTests, TheWholeTextShows)
{
    struct Case {
        int width;
        int height;
        const char* text;
        // The least share of the tile's width or height the text covers.
        double widthShare;
        double heightShare;
    };
    const Case cases[] = {
        { 480, 300, "身份证正面", 0.6, 0.15 },
        { 480, 300, "身份证背面", 0.6, 0.15 },
        { 750, 330, "精品账号", 0.5, 0.3 },
        { 750, 120, "点卡充值", 0.2, 0.3 },
        { 110, 110, "币", 0.2, 0.3 },
    };
    for (const Case& testCase : cases) {
        const auto png = PictureRenderer::renderPNG(JSON::object({ { "width", testCase.width },
            { "height", testCase.height }, { "color", "#5B8DB8" }, { "text", testCase.text } }));
        ASSERT_TRUE(png) << testCase.text;
        const TextBox box = textBox(*png);
        ASSERT_FALSE(box.empty()) << testCase.text;
        EXPECT_GE(box.left, testCase.width * 0.05) << testCase.text;
        EXPECT_LE(box.right, testCase.width * 0.95) << testCase.text;
        EXPECT_GE(box.right - box.left, testCase.width * testCase.widthShare) << testCase.text;
        EXPECT_GE(box.bottom - box.top, testCase.height * testCase.heightShare) << testCase.text;
    }
}

} // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/AssetPack.h"
#include "platform/ui/UIImage.h"

#include <cairo.h>

namespace {

// The argument texts of every UIImage::named(...) call on the line, up to each call's own closing
// parenthesis, without what nested calls take (a key such as rowText(row, "image") is no name).
std::vector<std::string> namedCallArguments(const std::string& line)
{
    static const std::string call = "UIImage::named(";
    std::vector<std::string> arguments;
    for (auto start = line.find(call); start != std::string::npos; start = line.find(call, start + 1)) {
        int depth = 1;
        std::string own;
        for (std::size_t index = start + call.size(); index < line.size() && depth > 0; ++index) {
            if (line[index] == '(')
                ++depth;
            else if (line[index] == ')')
                --depth;
            else if (depth == 1)
                own += line[index];
        }
        arguments.push_back(own);
    }
    return arguments;
}

// The image names the app's sources spell out: every text in a UIImage::named(...) call (both
// sides of a choice included), the "image" of a menu row, and the picture of a table row whose
// title comes first ({ "收藏", "product-fav", ... }). Names built while the app runs (a tab's
// selected "-s" picture, a message type's icon) are checked by their screens' tests.
std::set<std::string> literalImageNames()
{
    const std::regex textLiteral(R"re("([^"\\]*)")re");
    const std::regex menuImage(R"re("image"\s*,\s*"([^"]+)")re");
    const std::regex titledRow(R"re(\{\s*"[^"]*[\x80-\xff][^"]*"\s*,\s*"([a-z][A-Za-z0-9_\-]*)")re");
    std::set<std::string> names;
    const auto appFolder = std::filesystem::path(KSMM_SOURCE_DIR) / "app";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(appFolder)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h")
            continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (line.find("//") != std::string::npos && line.find("//") < line.find_first_not_of(' '))
                continue;
            for (const auto& arguments : namedCallArguments(line)) {
                for (std::sregex_iterator text(arguments.begin(), arguments.end(), textLiteral), end; text != end; ++text)
                    names.insert((*text)[1]);
            }
            for (const auto& pattern : { menuImage, titledRow }) {
                for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match)
                    names.insert((*match)[1]);
            }
        }
    }
    return names;
}

// Tests that every image name the app spells out has a picture among its resources, packed by the
// build at every screen scale: a missing one shows as nothing at all (an arrow-less sort bar, an
// invisible menu button), an unpacked one would load the SVG library to draw it.
TEST(AssetNamesTests, EveryLiteralImageNameIsPacked)
{
    const auto names = literalImageNames();
    for (const char* known : { "down_buy", "up_buy", "right_Menu", "product-fav", "car", "placeholder" })
        EXPECT_TRUE(names.count(known)) << "the scan misses " << known;
    const auto pack = AssetPack::open(UIImage::assetPackPath());
    ASSERT_TRUE(pack) << "no pack at " << UIImage::assetPackPath();
    for (const auto& name : names) {
        EXPECT_TRUE(UIImage::named(name)) << "no picture for \"" << name << "\" in " << UIImage::assetDirectory();
        for (const int scale : { 1, 2, 3 }) {
            cairo_surface_t* packed = pack->surface(name, scale);
            EXPECT_TRUE(packed) << "\"" << name << "\" is not packed at " << scale << "x";
            if (packed)
                cairo_surface_destroy(packed);
        }
    }
}

} // namespace

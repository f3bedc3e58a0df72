#include <gtest/gtest.h>

#include "service/FormDecoder.h"
#include "service/ServiceOptions.h"

namespace {

// Tests how form text decodes: "+" as a space, escapes, names without values, empty pieces, and
// refusal of broken escapes and of bytes that are not UTF-8.
TEST(FormDecoderTests, DecodesFormsAndRefusesBrokenOnes)
{
    using Fields = FormDecoder::Fields;
    auto decoded = FormDecoder::decode("a=1&b=x+y%2Bz&&c&%E4%B8%AD=%3D%26");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, (Fields { { "a", "1" }, { "b", "x y+z" }, { "c", "" }, { "中", "=&" } }));
    EXPECT_EQ(FormDecoder::decode(""), Fields {});
    for (const char* broken : { "a=%", "a=%4", "a=%zz", "%ff=1", "a=%C3%28" })
        EXPECT_FALSE(FormDecoder::decode(broken)) << broken;
}

// Tests the command line: the options and their defaults, and refusals of what is not understood.
TEST(ServiceOptionsTests, ParsesCommandLine)
{
    std::string error;
    auto options = ServiceOptions::parse({ "--port", "8080", "--write-settings", "/tmp/s.json", "--data", "/d" }, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->port, 8080u);
    EXPECT_EQ(options->settingsOutput, std::filesystem::path("/tmp/s.json"));
    EXPECT_EQ(options->dataFolder, std::filesystem::path("/d"));
    EXPECT_EQ(ServiceOptions::parse({}, error)->port, 0u);

    const std::vector<std::vector<std::string>> refused {
        { "--port" }, { "--port", "65536" }, { "--port", "-1" }, { "--port", "80x" }, { "--colour", "red" }, { "stray" },
    };
    for (const auto& arguments : refused) {
        error.clear();
        EXPECT_FALSE(ServiceOptions::parse(arguments, error)) << arguments[0];
        EXPECT_FALSE(error.empty());
    }
}

} // namespace

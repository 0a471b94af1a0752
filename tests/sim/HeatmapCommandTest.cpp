#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/sim/commands/HeatmapCommand.h"
#include "app/sim/commands/PngImage.h"
#include "tests/sim/PlayScript.h"

namespace tessera {
namespace {

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The chunks of a PNG as a reader takes them, each checked against its CRC, and the
// pixels inflated from its IDAT.
struct DecodedPng {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::string pixels;  // rows with their filter byte

    static DecodedPng Of(const std::string& png) {
        DecodedPng decoded;
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        std::string packed;
        for (std::size_t at = 8; at + 12 <= png.size();) {
            const std::uint32_t length = BigEndian(png, at);
            const std::string typed = png.substr(at + 4, 4 + length);
            const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
            EXPECT_EQ(BigEndian(png, at + 8 + length), crc32(0L, bytes, static_cast<uInt>(typed.size())))
                << typed.substr(0, 4);
            if (typed.starts_with("IHDR")) {
                decoded.width = BigEndian(typed, 4);
                decoded.height = BigEndian(typed, 8);
            }
            if (typed.starts_with("IDAT")) packed += typed.substr(4);
            at += 12 + length;
        }
        uLongf size = (decoded.width * 3 + 1) * decoded.height;
        decoded.pixels.resize(size);
        EXPECT_EQ(
            uncompress(reinterpret_cast<Bytef*>(decoded.pixels.data()), &size,
                       reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())),
            Z_OK);
        return decoded;
    }
};

TEST(PngImageTest, ARectangleComesBackFromTheFileWhereItWasFilled) {
    PngImage image(7, 5, {10, 20, 30});
    image.Fill(2, 1, 3, 2, {200, 100, 50});
    const DecodedPng png = DecodedPng::Of(image.Encode());
    ASSERT_EQ(png.width, 7u);
    ASSERT_EQ(png.height, 5u);
    const auto pixel = [&png](int x, int y) {
        return png.pixels.substr(static_cast<std::size_t>(y * 22 + 1 + x * 3), 3);
    };
    EXPECT_EQ(pixel(2, 1), std::string("\xc8\x64\x32"));
    EXPECT_EQ(pixel(4, 2), std::string("\xc8\x64\x32"));
    EXPECT_EQ(pixel(5, 2), std::string("\x0a\x14\x1e"));
    EXPECT_EQ(pixel(1, 1), std::string("\x0a\x14\x1e"));
}

class HeatmapCommandTest : public testing::PlayScript {};

TEST_F(HeatmapCommandTest, DrawsTheBoardAndCountsWhereTheGoalStaysAndPiecesGo) {
    // Block layers on the two top corners, which 3 moves rarely reach, and a solid block in
    // the middle, which is no part of the goal.
    std::ofstream(folder_ / "2")
        << "MODE 3\nSIZE 5/5\nLIMIT 0/3\nCOLOR LIMIT 5\nSTARS 10/20/30\n"
           "12 10 10 10 12\n00 10 10 10 10\n10 10 40 10 10\n10 10 10 10 10\n10 10 10 10 10\n";
    const std::filesystem::path picture = folder_ / "heat.png";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(HeatmapCommand(folder_).Run(std::vector<std::string>{"--level", "2", "--runs", "8", "--jobs",
                                                                   "2", "--out", picture.string()},
                                          out, err),
              0)
        << err.str();
    const nlohmann::json report = nlohmann::json::parse(out.str());
    ASSERT_GT(report["losses"].get<int>(), 0);
    const auto& left = report["goalLeftAtLoss"];
    const auto& cleared = report["cleared"];
    ASSERT_EQ(left.size(), 5u);
    ASSERT_EQ(left[0].size(), 5u);
    // Only the corners hold layers; what a loss leaves is there, as share of the losses.
    EXPECT_GT(left[0][0].get<double>() + left[0][4].get<double>(), 0.0);
    EXPECT_LE(left[0][0].get<double>(), 1.0);
    EXPECT_EQ(left[2][2], 0.0);
    // The hole at (0, 1) never clears a piece; three moves clear some on the bottom row.
    EXPECT_EQ(cleared[1][0], 0.0);
    double bottom = 0.0;
    for (const auto& value : cleared[4]) bottom += value.get<double>();
    EXPECT_GT(bottom, 0.0);

    std::ifstream file(picture, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const DecodedPng png = DecodedPng::Of(bytes.str());
    EXPECT_EQ(png.width, 5u * 36 * 2 + 3 * 18);
}

}  // namespace
}  // namespace tessera

// BMP decoding of files written by the test: every layout gives its stored rows, packed RGB.
#include <gtest/gtest.h>

#include <string>

#include "bmp_writer.h"
#include "ms3d_builder.h"
#include "platform/bmp_decoder.h"
#include "temp_dir.h"

namespace {

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kGrey{10, 20, 30}, kBlack{0, 0, 0};

struct Case {
    const char* why;
    BmpPicture picture;
};

TEST(BmpDecoder, GivesTheRowsInTheOrderTheFileStoresThem) {
    const Case cases[] = {
        {"24 bits, bottom-up, 9-byte rows padded to 12",
         {BmpHeader::Info, 24, false, {{kRed, kGreen, kBlue}, {kWhite, kGrey, kBlack}}}},
        {"24 bits, top-down (negative height)",
         {BmpHeader::Info, 24, true, {{kRed, kGreen, kBlue}, {kWhite, kGrey, kBlack}}}},
        {"8 bits with a palette, 5-byte rows padded to 8",
         {BmpHeader::Info, 8, false,
          {{kRed, kGreen, kBlue, kWhite, kGrey},
           {kGrey, kGrey, kBlack, kRed, kRed},
           {kBlue, kBlack, kWhite, kGreen, kRed}}}},
        {"8 bits, top-down",
         {BmpHeader::Info, 8, true, {{kRed, kBlue}, {kGreen, kWhite}, {kBlack, kGrey}}}},
        {"core header (12 bytes), 24 bits: always bottom-up",
         {BmpHeader::Core, 24, false, {{kRed, kGreen}, {kBlue, kWhite}}}},
        {"core header, 8 bits with its 3-byte palette entries",
         {BmpHeader::Core, 8, false, {{kGrey, kRed, kWhite}, {kBlue, kBlue, kBlack}}}},
        {"V4 header (108 bytes), as image editors write",
         {BmpHeader::V4, 24, false, {{kRed, kGreen}, {kBlue, kWhite}, {kGrey, kBlack}}}},
        {"one pixel", {BmpHeader::Info, 24, false, {{kGrey}}}},
    };
    TempDir dir;
    const std::string path = (dir / "image.bmp").string();
    for (const Case& c : cases) {
        writeFile(path, writeBmp(c.picture));
        const std::optional<RgbImage> image = decodeBmp(path.c_str());
        ASSERT_TRUE(image.has_value()) << c.why;
        EXPECT_EQ(image->width, static_cast<int32_t>(c.picture.storedRows[0].size())) << c.why;
        EXPECT_EQ(image->height, static_cast<int32_t>(c.picture.storedRows.size())) << c.why;
        EXPECT_EQ(image->pixels, packedRgb(c.picture)) << c.why;
    }
}

TEST(BmpDecoder, AWideImageKeepsEveryRowWhole) {
    // 333 pixels: a row of 999 bytes, padded to 1000 in the file and in SDL's surface.
    BmpPicture picture;
    for (int row = 0; row < 4; ++row) {
        std::vector<Rgb> pixels;
        for (int x = 0; x < 333; ++x) {
            pixels.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(row * 60),
                              static_cast<uint8_t>(x * 7)});
        }
        picture.storedRows.push_back(pixels);
    }
    TempDir dir;
    const std::string path = (dir / "wide.bmp").string();
    writeFile(path, writeBmp(picture));
    const std::optional<RgbImage> image = decodeBmp(path.c_str());
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->pixels, packedRgb(picture));
}

}  // namespace

// BMP decoding of files written by the test: every layout gives its stored rows, packed RGB.
#include <gtest/gtest.h>

#include <string>

#include "bmp_writer.h"
#include "ms3d_builder.h"
#include "platform/bmp_decoder.h"
#include "temp_dir.h"

namespace {

// kGrey has a different value in each channel, so a decoder that swapped red and blue, or shifted
// bytes, would give a different result.
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kGrey{10, 20, 30}, kBlack{0, 0, 0};

// The rows of picture are listed in the order the file stores them, which is also the order the
// decoder is expected to return.
struct Case {
    const char* why;
    BmpPicture picture;
};

TEST(BmpDecoder, GivesTheRowsInTheOrderTheFileStoresThem) {
    // Rows of 3 pixels at 24 bits take 9 bytes and are padded to the next multiple of 4, which is
    // 12; 5 palette indices at 8 bits are padded to 8.
    const Case cases[] = {
        {"24 bits, bottom-up, 9-byte rows padded to 12",
         {BmpHeader::Info, 24, false, {{kRed, kGreen, kBlue}, {kWhite, kGrey, kBlack}}}},
        {"24 bits, top-down (negative height)",
         {BmpHeader::Info, 24, true, {{kRed, kGreen, kBlue}, {kWhite, kGrey, kBlack}}}},
        {"8 bits with a palette, 5-byte rows padded to 8",
         {BmpHeader::Info,
          8,
          false,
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
    // One file path is reused, and each case overwrites the previous picture.
    TempDir dir;
    const std::string path = (dir / "image.bmp").string();
    for (const Case& c : cases) {
        writeFile(path, writeBmp(c.picture));
        const std::optional<RgbImage> image = decodeBmp(path.c_str());
        ASSERT_TRUE(image.has_value()) << c.why;
        // The width comes from the length of the first stored row and the height from the number
        // of rows, so the first case expects 3 by 2.
        EXPECT_EQ(image->width, static_cast<int32_t>(c.picture.storedRows[0].size())) << c.why;
        EXPECT_EQ(image->height, static_cast<int32_t>(c.picture.storedRows.size())) << c.why;
        // packedRgb flattens the stored rows in file order, so a bottom-up file is not flipped:
        // its first stored row comes first in pixels.
        EXPECT_EQ(image->pixels, packedRgb(c.picture)) << c.why;
    }
}

TEST(BmpDecoder, AWideImageKeepsEveryRowWhole) {
    // 333 pixels: a row of 999 bytes, padded to 1000 in the file and in SDL's surface.
    BmpPicture picture;
    for (int row = 0; row < 4; ++row) {
        std::vector<Rgb> pixels;
        for (int x = 0; x < 333; ++x) {
            // x*7 wraps modulo 256 as a uint8_t (x=40 gives 280-256=24), and row*60 reaches at
            // most 180, so neighbouring pixels and rows differ throughout.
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

// A 16-bit 5-6-5 picture with bit-field masks after a 40-byte header: the masks stand
// between the header and the pixels. Rows of two pixels (4 bytes, no padding).
std::vector<uint8_t> bitFields565(const std::vector<std::vector<uint16_t>>& rows) {
    std::vector<uint8_t> file;
    // put writes the low size bytes of v in little-endian order; put(40, 4) appends 28 00 00 00.
    auto put = [&file](uint32_t v, int size) {
        for (int i = 0; i < size; ++i) file.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    // The pixels start after the 14-byte file header, the 40-byte info header and three 4-byte
    // masks: 66 bytes in all.
    const uint32_t offset = 14 + 40 + 12;
    file = {'B', 'M'};
    // The file size is the offset plus 4 bytes for each row (two 16-bit pixels), followed by the
    // two reserved fields.
    put(offset + static_cast<uint32_t>(rows.size()) * 4, 4);
    put(0, 4);
    put(offset, 4);
    // The header size is 40, the width 2 and the height the row count; a positive height means the
    // rows are stored bottom-up.
    put(40, 4);
    put(2, 4);
    put(static_cast<uint32_t>(rows.size()), 4);
    put(1, 2);
    put(16, 2);
    put(3, 4);  // BI_BITFIELDS
    // These are the image size (0), the horizontal and vertical resolution, and the counts of
    // colours used and important.
    for (uint32_t field : {0u, 2835u, 2835u, 0u, 0u}) put(field, 4);
    // In 5-6-5 the masks give red the top 5 bits, green the middle 6 and blue the low 5; the test
    // pixels 0xF800, 0x07E0 and 0x001F each set a single channel.
    for (uint32_t mask : {0xF800u, 0x07E0u, 0x001Fu}) put(mask, 4);
    for (const auto& row : rows) {
        for (uint16_t pixel : row) put(pixel, 2);
    }
    return file;
}

struct BareCase {
    const char* why;
    std::vector<uint8_t> file;  // with its file header
};

// A DIB may come without the 14-byte file header (as the clipboard holds one): it decodes as
// the same picture with it.
TEST(BmpDecoder, ABareDibDecodesAsTheFileWithItsHeader) {
    const BareCase cases[] = {
        {"24 bits",
         writeBmp({BmpHeader::Info, 24, false, {{kRed, kGreen, kBlue}, {kWhite, kGrey, kBlack}}})},
        {"24 bits, top-down",
         writeBmp({BmpHeader::Info, 24, true, {{kRed, kGreen}, {kBlue, kWhite}}})},
        {"8 bits with a palette of the 5 colours used",
         writeBmp({BmpHeader::Info, 8, false, {{kRed, kGreen, kBlue, kWhite, kGrey}}})},
        {"core header, 24 bits",
         writeBmp({BmpHeader::Core, 24, false, {{kRed, kGreen}, {kBlue, kWhite}}})},
        {"core header, 8 bits with its full 256-entry palette",
         writeBmp({BmpHeader::Core, 8, false, {{kGrey, kRed, kWhite}, {kBlue, kBlue, kBlack}}})},
        {"V4 header", writeBmp({BmpHeader::V4, 24, false, {{kRed, kGreen}, {kGrey, kBlack}}})},
        {"16 bits with bit-field masks after the header",
         bitFields565({{0xF800, 0x07E0}, {0x001F, 0xFFFF}})},
    };
    for (const BareCase& c : cases) {
        // The complete file is decoded first, and its result is the reference for the bare DIB.
        const std::optional<RgbImage> whole = decodeBmp(c.file, "whole.bmp");
        ASSERT_TRUE(whole.has_value()) << c.why;
        // Dropping the first 14 bytes removes the file header and with it the pixel offset, so the
        // decoder has to find the pixels from the info header alone, including the 12 bytes of
        // masks in the 16-bit case.
        const std::vector<uint8_t> bare(c.file.begin() + 14, c.file.end());
        const std::optional<RgbImage> image = decodeBmp(bare, "bare.dib");
        ASSERT_TRUE(image.has_value()) << c.why;
        EXPECT_EQ(image->width, whole->width) << c.why;
        EXPECT_EQ(image->height, whole->height) << c.why;
        EXPECT_EQ(image->pixels, whole->pixels) << c.why;
    }
}

}  // namespace

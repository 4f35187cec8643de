// BMP decoding of files written by the test: every layout gives its stored rows, packed RGB.
#include <gtest/gtest.h>

#include <string>

#include "bmp_writer.h"
#include "model/bmp_decoder.h"
#include "ms3d_builder.h"
#include "temp_dir.h"

namespace {

// kGrey has three different channel values, so a decoder that swaps red and blue or reads the
// wrong byte of a pixel gives a different colour. The other colours are pure or extreme values.
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kGrey{10, 20, 30}, kBlack{0, 0, 0};

// Pairs a picture for writeBmp with the label printed on failure. storedRows are listed in the
// order the file stores them, and the decoder is expected to give them back in that same order.
struct Case {
    const char* why;
    BmpPicture picture;
};

TEST(BmpDecoder, GivesTheRowsInTheOrderTheFileStoresThem) {
    // The initialisers follow the labels: header kind, bits per pixel, whether the file is
    // top-down, then the stored rows. The expected pixels always come from packedRgb of the same
    // picture.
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
    // A single path is reused, so each case overwrites the file the previous case wrote before
    // reading it back.
    TempDir dir;
    const std::string path = (dir / "image.bmp").string();
    for (const Case& c : cases) {
        writeFile(path, writeBmp(c.picture));
        const BmpResult result = readBmpFile(path);
        // ASSERT inside the loop ends the whole test at the first picture that fails to decode,
        // since the checks after it dereference the image.
        ASSERT_TRUE(result.image.has_value()) << c.why << ": " << result.error;
        EXPECT_EQ(result.error, "") << c.why;
        const RgbImage& image = *result.image;
        // Width is the length of the first stored row and height the number of rows, so every row
        // of a case must have the same length.
        EXPECT_EQ(image.width, static_cast<int32_t>(c.picture.storedRows[0].size())) << c.why;
        EXPECT_EQ(image.height, static_cast<int32_t>(c.picture.storedRows.size())) << c.why;
        // The bytes must match exactly, so the padding bytes have to be skipped and no row may be
        // dropped or repeated.
        EXPECT_EQ(image.pixels, packedRgb(c.picture)) << c.why;
    }
}

TEST(BmpDecoder, AWideImageKeepsEveryRowWhole) {
    // 333 pixels: a row of 999 bytes, padded to 1000 in the file.
    BmpPicture picture;
    for (int row = 0; row < 4; ++row) {
        std::vector<Rgb> pixels;
        for (int x = 0; x < 333; ++x) {
            // Red is x, green is row * 60, and blue is x * 7 truncated to 8 bits (x = 100 gives
            // 700 - 512 = 188). Neighbouring pixels and rows therefore differ, and a row shifted
            // by its one padding byte would not match.
            pixels.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(row * 60),
                              static_cast<uint8_t>(x * 7)});
        }
        picture.storedRows.push_back(pixels);
    }
    // decodeBmp works on bytes in memory; the name is only given alongside them and no file is
    // read.
    const BmpResult result = decodeBmp(writeBmp(picture), "wide.bmp");
    ASSERT_TRUE(result.image.has_value()) << result.error;
    EXPECT_EQ(result.image->pixels, packedRgb(picture));
}

// A BMP put together field by field: a 40-byte information header, any bit-field masks after
// it, the palette, then the pixel bytes as given (rows already padded).
struct RawBmp {
    // The defaults describe a 1 x 1, 24-bit, uncompressed picture. Each Layout sets the fields by
    // aggregate initialisation in declaration order: width, height, bits, compression,
    // coloursUsed, masks, palette, pixels.
    int32_t width = 1;
    int32_t height = 1;
    uint16_t bits = 24;
    uint32_t compression = 0;  // 1 RLE8, 2 RLE4, 3 bit fields
    uint32_t coloursUsed = 0;
    // Each mask takes 4 bytes directly after the 40-byte header and counts toward the pixel
    // offset.
    std::vector<uint32_t> masks;
    std::vector<Rgb> palette;
    // Appended unchanged at the end of the file.
    std::vector<uint8_t> pixels;

    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> file;
        // Writes the low `size` bytes of v, least significant first, because BMP fields are
        // little-endian.
        auto put = [&file](uint32_t v, int size) {
            for (int i = 0; i < size; ++i) file.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        // The pixel offset is the 14-byte file header plus the 40-byte information header plus 4
        // bytes per mask and per palette entry. For example, two palette colours and no masks give
        // 14 + 40 + 8 = 62.
        const auto offset = static_cast<uint32_t>(14 + 40 + 4 * (masks.size() + palette.size()));
        file = {'B', 'M'};
        // File size field: every header byte plus the pixel bytes.
        put(offset + static_cast<uint32_t>(pixels.size()), 4);
        put(0, 4);
        put(offset, 4);
        put(40, 4);
        put(static_cast<uint32_t>(width), 4);
        // A positive height, which every Layout uses, makes the file bottom-up; the expected rows
        // are still listed in file order.
        put(static_cast<uint32_t>(height), 4);
        put(1, 2);
        put(bits, 2);
        put(compression, 4);
        // These are the last five fields of the 40-byte header, ending with the colour count, so
        // the masks or palette follow directly after them.
        for (uint32_t field : {0u, 2835u, 2835u, coloursUsed, 0u}) put(field, 4);
        for (uint32_t mask : masks) put(mask, 4);
        // Each palette entry is stored as blue, green, red, then a zero byte.
        for (const Rgb& c : palette) put(c.b | (c.g << 8) | (c.r << 16), 4);
        file.insert(file.end(), pixels.begin(), pixels.end());
        return file;
    }
};

struct Layout {
    const char* why;
    RawBmp file;
    std::vector<std::vector<Rgb>> storedRows;  // what it decodes to
};

// Flattens the rows into r, g, b bytes, row after row, which is the pixel layout these tests
// expect from the decoder.
std::vector<uint8_t> packed(const std::vector<std::vector<Rgb>>& rows) {
    std::vector<uint8_t> bytes;
    for (const auto& row : rows) {
        for (const Rgb& c : row) bytes.insert(bytes.end(), {c.r, c.g, c.b});
    }
    return bytes;
}

TEST(BmpDecoder, DecodesEachPixelLayout) {
    constexpr Rgb kDark{32, 32, 32};  // 4 of 31 in each 5-bit channel, rounded down
    // Worked traces. 1 bit: 0xA0 has 1, 0, 1 in its high three bits, giving blue, red, blue. 2
    // bits: 0x1B splits into 0, 1, 2, 3, and the top two bits of 0x40 give 1. 4 bits: 0x20 gives 2
    // then 0, and 0x10 gives 1. 5-6-5: bytes 00 F8 are 0xF800, pure red. 32 bits without masks:
    // the bytes run blue, green, red. RLE4: the run 5, 0x12 gives colours 1, 2, 1, 2, 1.
    const Layout layouts[] = {
        {"1 bit: 3 pixels in the high bits of one byte, padded to 4",
         {3, 2, 1, 0, 2, {}, {kRed, kBlue}, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}},
         {{kBlue, kRed, kBlue}, {kRed, kBlue, kRed}}},
        {"2 bits: four colours, 5 pixels in two bytes",
         {5, 1, 2, 0, 4, {}, {kRed, kGreen, kBlue, kWhite}, {0x1B, 0x40, 0, 0}},
         {{kRed, kGreen, kBlue, kWhite, kGreen}}},
        {"4 bits: a palette of the three colours used",
         {3, 1, 4, 0, 3, {}, {kRed, kGreen, kBlue}, {0x20, 0x10, 0, 0}},
         {{kBlue, kRed, kGreen}}},
        {"16 bits without masks: 5-5-5",
         {2, 1, 16, 0, 0, {}, {}, {0xFF, 0x7F, 0x84, 0x10}},
         {{kWhite, kDark}}},
        {"16 bits with 5-6-5 bit fields",
         {3, 1, 16, 3, 0, {0xF800, 0x07E0, 0x001F}, {}, {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0}},
         {{kRed, kGreen, kBlue}}},
        {"32 bits without masks: blue, green, red and a byte unused",
         {2, 1, 32, 0, 0, {}, {}, {30, 20, 10, 0xFF, 0, 0, 255, 0}},
         {{{10, 20, 30}, kRed}}},
        {"32 bits with bit fields: red in the low byte",
         {1, 1, 32, 3, 0, {0xFF, 0xFF00, 0xFF0000}, {}, {10, 20, 30, 0}},
         {{{10, 20, 30}}}},
        {"RLE8: a run, a row's end, an odd literal run (padded), a jump right, the end; the "
         "pixels never set are colour 0",
         {4, 3, 8, 1, 4, {}, {kGrey, kRed, kGreen, kBlue}, {2, 1, 0, 0, 0, 3, 2, 3, 2, 0,
                                                            0, 0, 0, 2, 2, 0, 1, 3, 0, 1}},
         {{kRed, kRed, kGrey, kGrey},
          {kGreen, kBlue, kGreen, kGrey},
          {kGrey, kGrey, kBlue, kGrey}}},
        {"RLE4: a run alternates the two colours of its byte",
         {5, 1, 4, 2, 3, {}, {kGrey, kRed, kGreen}, {5, 0x12, 0, 1}},
         {{kRed, kGreen, kRed, kGreen, kRed}}},
        {"RLE8: an index past the palette is black",
         {2, 1, 8, 1, 2, {}, {kRed, kBlue}, {1, 7, 1, 1, 0, 1}},
         {{kBlack, kBlue}}},
    };
    // The RLE8 case reads as follows: two pixels of colour 1; end of row; a literal 2, 3, 2 with
    // one pad byte; end of row; a jump 2 right, 0 down; one pixel of colour 3; end of bitmap.
    // Every pixel never reached stays colour 0, grey. Width and height are compared with the
    // header fields as written.
    for (const Layout& l : layouts) {
        const BmpResult result = decodeBmp(l.file.bytes(), "layout.bmp");
        ASSERT_TRUE(result.image.has_value()) << l.why << ": " << result.error;
        EXPECT_EQ(result.image->width, l.file.width) << l.why;
        EXPECT_EQ(result.image->height, l.file.height) << l.why;
        EXPECT_EQ(result.image->pixels, packed(l.storedRows)) << l.why;
    }
}

// A 16-bit 5-6-5 picture with bit-field masks after a 40-byte header: the masks stand
// between the header and the pixels. Rows of two pixels (4 bytes, no padding).
std::vector<uint8_t> bitFields565(const std::vector<std::vector<uint16_t>>& rows) {
    RawBmp file;
    // The width is fixed at 2, so each row must hold two pixels: 4 bytes, already a multiple of 4.
    file.width = 2;
    file.height = static_cast<int32_t>(rows.size());
    file.bits = 16;
    file.compression = 3;
    // These three masks add 12 bytes between the header and the pixels, and bytes() counts them in
    // the pixel offset.
    file.masks = {0xF800, 0x07E0, 0x001F};
    for (const auto& row : rows) {
        for (uint16_t pixel : row)
            file.pixels.insert(file.pixels.end(), {uint8_t(pixel), uint8_t(pixel >> 8)});
    }
    return file.bytes();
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
        // The complete file is decoded first to give the reference result, and it must succeed.
        const BmpResult whole = decodeBmp(c.file, "whole.bmp");
        ASSERT_TRUE(whole.image.has_value()) << c.why << ": " << whole.error;
        // Dropping 14 bytes removes "BM" and the field that says where the pixels start. The bare
        // copy's pixels must therefore be located from the header size, the masks and the palette
        // alone.
        const std::vector<uint8_t> bare(c.file.begin() + 14, c.file.end());
        const BmpResult result = decodeBmp(bare, "bare.dib");
        ASSERT_TRUE(result.image.has_value()) << c.why << ": " << result.error;
        EXPECT_EQ(result.image->width, whole.image->width) << c.why;
        EXPECT_EQ(result.image->height, whole.image->height) << c.why;
        EXPECT_EQ(result.image->pixels, whole.image->pixels) << c.why;
    }
}

}  // namespace

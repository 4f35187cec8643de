// BMP files that cannot be decoded: no image, and the message the player is to be shown. The
// decoder itself shows nothing and writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "model/bmp_decoder.h"
#include "ms3d_builder.h"
#include "temp_dir.h"

namespace {

// The field offsets overwritten below assume the layout RawBmp::bytes shows: header size at 14,
// width at 18, bits at 28, compression at 30, colour count at 46, and the first byte after the
// 40-byte header at 54.
std::vector<uint8_t> validBmp(int bits = 24) {
    BmpPicture picture;
    picture.bitsPerPixel = bits;
    picture.storedRows = {{{1, 2, 3}, {4, 5, 6}}, {{7, 8, 9}, {10, 11, 12}}};
    return writeBmp(picture);
}

// A valid file with one little-endian field overwritten.
std::vector<uint8_t> withField(std::vector<uint8_t> bytes, size_t offset, uint32_t value,
                               int size) {
    // The bytes are taken by value and returned changed. offset + size must lie within the file.
    for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
}

// A 2 x 2 RLE8 picture with a four-colour palette and the given runs.
std::vector<uint8_t> rle8(const std::vector<uint8_t>& runs) {
    // Offset 30 is the compression field, and 1 marks RLE8.
    std::vector<uint8_t> bytes = withField(validBmp(8), 30, 1, 4);
    // At 8 bits a row of 2 pixels is 2 bytes padded to 4, so the two rows are the last 8 bytes;
    // the runs replace them.
    bytes.resize(bytes.size() - 8);  // the two stored rows
    bytes.insert(bytes.end(), runs.begin(), runs.end());
    return bytes;
}

struct BrokenFile {
    const char* why;
    std::vector<uint8_t> bytes;
    std::string message;  // "" for the open failure naming the path
};

TEST(BmpMessages, EachUndecodableFileSaysWhatFailed) {
    std::vector<uint8_t> cut = validBmp();
    // Dropping 5 bytes leaves the last row incomplete, since a 24-bit row of 2 pixels is 6 bytes
    // padded to 8.
    cut.resize(cut.size() - 5);
    std::vector<uint8_t> notBmp = validBmp();
    notBmp[0] = 'P';
    notBmp[1] = 'K';
    // With a colour count of 2 at offset 46, at least one of the four distinct colours needs an
    // index of 2 or more. Uncompressed, this is refused, whereas the RLE8 layout test expects such
    // an index to give black.
    const BrokenFile files[] = {
        {"an empty file has nothing to map", {}, ""},
        {"not starting with BM", notBmp, kBmpUnknownFormat},
        {"shorter than its headers", {'B', 'M', 0, 0, 0, 0}, kBmpUnknownFormat},
        {"a 20-byte bitmap header", withField(validBmp(), 14, 20, 4), kBmpUnknownFormat},
        {"7 bits a pixel", withField(validBmp(), 28, 7, 2), kBmpUnknownFormat},
        {"no width", withField(validBmp(), 18, 0, 4), kBmpUnknownFormat},
        {"pixel rows cut short", cut, kBmpUnknownFormat},
        {"a pixel beyond the colours the header counts", withField(validBmp(8), 46, 2, 4),
         kBmpUnknownFormat},
        {"16-bit masks no format has (4-4-4 without alpha)",
         withField(withField(withField(withField(validBmp(), 28, 16, 2), 30, 3, 4), 54, 0x0F00, 4),
                   58, 0x00F0, 4),
         kBmpUnknownFormat},
        {"RLE8 runs that never reach the end-of-bitmap code", rle8({2, 1, 0, 0}),
         kBmpUnknownFormat},
        {"an RLE8 jump cut short", rle8({0, 2, 1}), kBmpUnknownFormat},
    };
    TempDir dir;
    for (const BrokenFile& f : files) {
        const std::string path = (dir / "broken.bmp").string();
        writeFile(path, f.bytes);
        // An empty message stands for the open failure, which names the path the file was written
        // to.
        const std::string text =
            f.message.empty() ? "Failed to open DIB file " + path + ".\n" : f.message;
        // Stderr is captured around the read because the decoder may report only through
        // result.error and must print nothing.
        testing::internal::CaptureStderr();
        const BmpResult result = readBmpFile(path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << f.why;
        EXPECT_FALSE(result.image.has_value()) << f.why;
        EXPECT_EQ(result.error, text) << f.why;
    }
}

TEST(BmpMessages, AFileThatCannotBeReadNamesItsPath) {
    TempDir dir;
    // A directory named folder.bmp exists but cannot be read as a file, and gone.bmp does not
    // exist at all. Both must give the same open-failure message.
    std::filesystem::create_directory(dir / "folder.bmp");
    for (const char* name : {"gone.bmp", "folder.bmp"}) {
        const std::string path = (dir / name).string();
        const BmpResult result = readBmpFile(path);
        EXPECT_FALSE(result.image.has_value()) << name;
        EXPECT_EQ(result.error, "Failed to open DIB file " + path + ".\n") << name;
    }
}

TEST(BmpMessages, NoBytesNameTheFileGiven) {
    // With no bytes at all, the message is the open failure for the given name, as for an empty
    // file.
    const BmpResult result = decodeBmp(nullptr, 0, "data/Lane.bmp");
    EXPECT_FALSE(result.image.has_value());
    EXPECT_EQ(result.error, "Failed to open DIB file data/Lane.bmp.\n");
}

}  // namespace

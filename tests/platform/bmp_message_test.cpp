// BMP files that cannot be decoded: one real "Error" box each, with its text, on the display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bmp_writer.h"
#include "message_box_dismisser.h"
#include "model/texture.h"
#include "ms3d_builder.h"
#include "platform/bmp_decoder.h"
#include "temp_dir.h"

namespace {

std::vector<uint8_t> validBmp() {
    BmpPicture picture;
    picture.storedRows = {{{1, 2, 3}, {4, 5, 6}}, {{7, 8, 9}, {10, 11, 12}}};
    return writeBmp(picture);
}

// A valid file with one little-endian field overwritten.
std::vector<uint8_t> withField(std::vector<uint8_t> bytes, size_t offset, uint32_t value,
                               int size) {
    for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
}

struct BrokenFile {
    const char* why;
    std::vector<uint8_t> bytes;
    std::string message;  // what the box says, "" for the open failure naming the path
};

class BmpMessages : public ::testing::Test {
protected:
    TempDir dir;
    MessageBoxDismisser boxes{"Error"};
};

TEST_F(BmpMessages, EachUndecodableFileShowsOneBoxNamingWhatFailed) {
    std::vector<uint8_t> cut = validBmp();
    cut.resize(cut.size() - 5);
    std::vector<uint8_t> notBmp = validBmp();
    notBmp[0] = 'P';
    notBmp[1] = 'K';
    const BrokenFile files[] = {
        {"an empty file has nothing to map", {}, ""},
        {"not starting with BM", notBmp, "Unknown DIB file format."},
        {"shorter than its headers", {'B', 'M', 0, 0, 0, 0}, "Unknown DIB file format."},
        {"a 20-byte bitmap header", withField(validBmp(), 14, 20, 4), "Unknown DIB file format."},
        {"7 bits a pixel", withField(validBmp(), 28, 7, 2), "Unknown DIB file format."},
        {"pixel rows cut short", cut, "Unknown DIB file format."},
    };
    for (const BrokenFile& f : files) {
        const std::string path = (dir / "broken.bmp").string();
        writeFile(path, f.bytes);
        const std::string text =
            f.message.empty() ? "Failed to open DIB file " + path + ".\n" : f.message;
        boxes.reset();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(decodeBmp(path.c_str()).has_value()) << f.why;
        // One message (its copy on stderr), in a box that was really on the display (a box
        // just closed may still be listed for a moment: at least one).
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: " + text + "\n") << f.why;
        EXPECT_GE(boxes.dismissed(), 1) << f.why << ": " << boxes.report();
    }
}

TEST_F(BmpMessages, AFileThatIsNotThereNamesItsPath) {
    const std::string path = (dir / "gone.bmp").string();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(decodeBmp(path.c_str()).has_value());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: Failed to open DIB file " + path + ".\n\n");
    EXPECT_GE(boxes.dismissed(), 1) << boxes.report();
}

// No box; a missing file goes unmentioned, anything else gets its reason on stderr.
TEST_F(BmpMessages, LoadBmpShowsNoBoxForAFileThatCannotBeOpened) {
    std::filesystem::create_directory(dir / "folder.bmp");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(loadBmp(nullptr).has_value());
    EXPECT_FALSE(loadBmp((dir / "gone.bmp").c_str()).has_value());
    EXPECT_FALSE(loadBmp((dir / "folder.bmp").c_str()).has_value());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Cannot read " + (dir / "folder.bmp").string() + ": not a regular file\n");
    EXPECT_EQ(boxes.dismissed(), 0);
}

TEST_F(BmpMessages, LoadBmpPassesADecodableFileOn) {
    writeFile((dir / "good.bmp").string(), validBmp());
    const std::optional<RgbImage> image = loadBmp((dir / "good.bmp").c_str());
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->pixels.size(), 12u);
    EXPECT_EQ(boxes.dismissed(), 0);
}

}  // namespace

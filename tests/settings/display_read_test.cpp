// Reading QDX.cfg from disk: a regular file within the size limit is read; a FIFO, a folder,
// an oversized or a short file counts as no file (the configurator runs) and the note says
// why; someone else's file is read, and the note says what was taken from it. The reader
// itself prints nothing: each program says the note in its own name.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fifo.h"
#include "settings/display_settings.h"
#include "temp_dir.h"

namespace {

enum class Kind { Missing, File, Folder, Fifo, Foreign };

struct ReadCase {
    const char* why;
    Kind kind;
    uint64_t size;     // a File's size: its 13 bytes, then holes
    const char* note;  // the note after the path's "PATH: "; "" for none at all
};

const std::vector<uint8_t> kWindowed800x600{0, 1, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0};
// 23 bytes of someone else's text.
const std::string kForeignText = "not the game's QDX.cfg\n";

void make(const TempDir& dir, const ReadCase& c, std::optional<FifoWithWriter>& fifo) {
    const std::string path = dir.file("QDX.cfg");
    if (c.kind == Kind::File) {
        dir.write("QDX.cfg", kWindowed800x600);
        std::filesystem::resize_file(path, c.size);
    } else if (c.kind == Kind::Foreign) {
        dir.write("QDX.cfg", std::vector<uint8_t>(kForeignText.begin(), kForeignText.end()));
    } else if (c.kind == Kind::Folder) {
        std::filesystem::create_directory(path);
    } else if (c.kind == Kind::Fifo) {
        fifo.emplace(path);  // with a writer: a reader that waited would see an empty file
    }
}

TEST(DisplaySettingsFile, ReadsOnlyARegularFileWithinTheLimit) {
    const std::string over = "too large: " + std::to_string(kMaxDisplaySettingsBytes + 1) +
                             " bytes, more than the 4096 allowed";
    const ReadCase cases[] = {
        {"the 13 bytes", Kind::File, 13, ""},
        {"padded to the limit", Kind::File, kMaxDisplaySettingsBytes, ""},
        {"one byte over", Kind::File, kMaxDisplaySettingsBytes + 1, over.c_str()},
        {"2 GB", Kind::File, uint64_t{2} << 30,
         "too large: 2147483648 bytes, more than the 4096 allowed"},
        {"a FIFO", Kind::Fifo, 0, "not a regular file"},
        {"a folder", Kind::Folder, 0, "not a regular file"},
        {"no file: the first run", Kind::Missing, 0, ""},
        {"an empty file", Kind::File, 0, "0 bytes, fewer than the 13 of whole settings"},
        {"cut short of its last byte", Kind::File, 12,
         "12 bytes, fewer than the 13 of whole settings"},
    };
    for (const ReadCase& c : cases) {
        TempDir dir;
        std::optional<FifoWithWriter> fifo;
        make(dir, c, fifo);
        DisplaySettings settings;
        settings.width = -1;  // untouched unless read
        std::string note = "left over";
        testing::internal::CaptureStderr();
        const bool read = readDisplaySettingsFile(dir.file("QDX.cfg").c_str(), settings, note);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.why;
        const bool refused = c.kind != Kind::File || c.size < 13 || c.size > 4096;
        EXPECT_EQ(read, !refused) << c.why;
        if (read) {
            EXPECT_FALSE(settings.fullscreen) << c.why;
            EXPECT_EQ(settings.width, 800) << c.why;
            EXPECT_EQ(settings.refreshRate, 120) << c.why;
            EXPECT_EQ(note, "") << c.why;
        } else {
            EXPECT_EQ(settings.width, -1) << c.why << ": settings untouched";
            const std::string line = "cannot read " + dir.file("QDX.cfg") + ": " + c.note;
            EXPECT_EQ(note, *c.note ? line : "") << c.why;
        }
    }
}

// Someone else's QDX.cfg is read as the game always read it, and the note names the file,
// what in it no table holds and the settings taken.
TEST(DisplaySettingsFile, SaysWhatWasTakenFromSomeoneElsesFile) {
    TempDir dir;
    std::optional<FifoWithWriter> fifo;
    make(dir, {"foreign", Kind::Foreign, 0, ""}, fifo);
    DisplaySettings settings;
    std::string note;
    ASSERT_TRUE(readDisplaySettingsFile(dir.file("QDX.cfg").c_str(), settings, note));
    EXPECT_FALSE(settings.fullscreen);
    EXPECT_EQ(settings.width, 1024);
    EXPECT_EQ(settings.height, 768);
    EXPECT_EQ(note, dir.file("QDX.cfg") +
                        ": not settings lanebrook-config wrote (display-mode byte 110, resolution "
                        "code 1948284015, colour-depth code 1730176360, refresh-rate code "
                        "660958561): taken as a 1024 x 768 window, 32 bits");
}

}  // namespace

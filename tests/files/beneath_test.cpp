// Opening names inside a folder: links and ".." that stay inside are followed, every way out
// is refused; by the kernel's openat2 and by the realpath check for kernels without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/read_file.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Opener = bool (*)(const std::string&, const std::string&, uint64_t, files::OpenFile&,
                        files::ReadError&);

// With this limit, the 101-byte big.bmp must be refused, and the reason gives both counts.
constexpr uint64_t kLimit = 100;

// data/ with a file, a sub-folder and links of every kind; outside/ beside it.
class Beneath : public ::testing::TestWithParam<Opener> {
protected:
    // The relative links that stay inside are same-folder.bmp, up-and-in.bmp (up from sub back
    // into data) and folder-link (to sub). The relative link up-and-out.bmp and the two absolute
    // links lead outside. secret.bmp sits both beside data and inside outside/.
    void SetUp() override {
        fs::create_directories(data / "sub");
        fs::create_directories(dir / "outside");
        dir.write("data/file.bmp", {'B', 'M'});
        dir.write("data/sub/deep.bmp", {'B', 'M', 'd'});
        dir.write("outside/secret.bmp", {'s'});
        dir.write("secret.bmp", {'s'});
        dir.write("data/big.bmp", {});
        // Sets the size to 101 bytes without writing any data.
        fs::resize_file(data / "big.bmp", kLimit + 1);
        // The fifo exists under its name but is not a regular file, so it must be refused rather
        // than read.
        mkfifo((data / "fifo.bmp").c_str(), 0600);
        fs::create_symlink("file.bmp", data / "same-folder.bmp");
        fs::create_symlink("../file.bmp", data / "sub" / "up-and-in.bmp");
        fs::create_symlink("sub", data / "folder-link");
        fs::create_symlink("../secret.bmp", data / "up-and-out.bmp");
        fs::create_symlink(dir / "secret.bmp", data / "absolute.bmp");
        fs::create_symlink(dir / "outside", data / "outside-folder");
    }

    TempDir dir;
    fs::path data = dir / "data";
};

TEST_P(Beneath, FollowsWhatStaysInsideAndRefusesEveryWayOut) {
    struct Case {
        std::string name;
        const char* reason;  // empty: opened
    };
    // Every way out fails with the same reason, and that reason names the data folder.
    const std::string outside = "leads outside " + data.string();
    const Case cases[] = {
        {"file.bmp", ""},
        {"sub/deep.bmp", ""},
        {"sub/../file.bmp", ""},
        {"same-folder.bmp", ""},
        {"sub/up-and-in.bmp", ""},
        {"folder-link/deep.bmp", ""},
        {"../secret.bmp", outside.c_str()},
        {"sub/../../secret.bmp", outside.c_str()},
        {"up-and-out.bmp", outside.c_str()},
        {"absolute.bmp", outside.c_str()},
        {"outside-folder/secret.bmp", outside.c_str()},
        {(dir / "secret.bmp").string(), outside.c_str()},
        {"missing.bmp", "No such file or directory"},
        {"sub", "not a regular file"},
        {"fifo.bmp", "not a regular file"},
        {"big.bmp", "too large: 101 bytes, more than the 100 allowed"},
    };
    for (const Case& c : cases) {
        files::OpenFile file;
        files::ReadError error;
        const bool opened = GetParam()(data.string(), c.name, kLimit, file, error);
        // An empty reason marks a name that must open; a failed open must leave no file open.
        EXPECT_EQ(opened, *c.reason == '\0') << c.name << ": " << error.text();
        EXPECT_EQ(file.isOpen(), opened) << c.name;
        if (!opened) {
            EXPECT_EQ(error.reason, c.reason) << c.name;
        }
    }
}

// Opens a file through the folder link and then reads it.
TEST_P(Beneath, ReadsTheFileItOpened) {
    files::OpenFile file;
    files::ReadError error;
    ASSERT_TRUE(GetParam()(data.string(), "folder-link/deep.bmp", kLimit, file, error))
        << error.text();
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(files::readAll(file, bytes, error)) << error.text();
    EXPECT_EQ(bytes, (std::vector<uint8_t>{'B', 'M', 'd'}));
    // The path is the folder joined with the name as given, not the resolved sub/deep.bmp.
    EXPECT_EQ(file.path(), data.string() + "/folder-link/deep.bmp");
}

// The same cases run against both openers; the name generator labels them by index in the order
// they are listed.
INSTANTIATE_TEST_SUITE_P(Openers, Beneath,
                         ::testing::Values(&files::openBeneath, &files::openBeneathByRealpath),
                         [](const auto& info) {
                             return info.index == 0 ? std::string("Openat2")
                                                    : std::string("Realpath");
                         });

}  // namespace

// Texture pictures, read with no GL: found in the data folder handed over, opened beneath it
// only when they are regular files of a sane size, read through that one open, and decoded
// once each whatever leads to them.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "fifo.h"
#include "model/texture.h"
#include "ms3d_builder.h"
#include "temp_dir.h"

namespace {

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kCyan{0, 255, 255}, kBlack{0, 0, 0};

BmpPicture threeByTwo() {
    BmpPicture picture;
    picture.storedRows = {{kWhite, kCyan, kBlack}, {kRed, kGreen, kBlue}};
    return picture;
}

class TexturePicturesRead : public ::testing::Test {
protected:
    // Whether the picture `name` leads to under dataDir was decoded.
    static bool decoded(const std::string& dataDir, const std::string& name) {
        TexturePictures pictures;
        pictures.read(dataDir, name);
        const TexturePicture* picture = pictures.find(name);
        return picture != nullptr && picture->image.has_value();
    }

    TempDir dir;
};

// The game's data folder is found from its executable, not the current directory: pictures
// come from the folder handed over, wherever the program was started.
TEST_F(TexturePicturesRead, ComeFromTheDataFolderGivenWhateverTheCurrentDirectory) {
    std::filesystem::create_directories(dir / "game" / "data");
    std::filesystem::create_directories(dir / "elsewhere" / "data");
    writeFile((dir / "game" / "data" / "Picture.bmp").string(), writeBmp(threeByTwo()));
    WorkingDirectory inside(dir / "elsewhere");
    EXPECT_FALSE(decoded("data", "Picture.bmp")) << "not in the current directory's data/";
    EXPECT_TRUE(decoded((dir / "game" / "data").string(), "Picture.bmp"));
}

TEST_F(TexturePicturesRead, ThoseThatCannotBeFoundAreNoneWithoutAMessage) {
    std::filesystem::create_directory(dir / "data");
    writeFile((dir / "outside.bmp").string(), writeBmp(threeByTwo()));
    WorkingDirectory inside(dir.path());
    TexturePictures pictures;
    testing::internal::CaptureStderr();
    for (const char* name : {"missing.bmp", "..\\outside.bmp", ""}) {
        pictures.read("data", name);
        EXPECT_EQ(pictures.find(name), nullptr) << name;
        EXPECT_EQ(pictures.indexOf(name), -1) << name;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(pictures.pictures().empty());
}

// Links in data/ are followed while they stay inside it; only a regular file of a sane size
// is read. Each refusal is a line on stderr, never a message.
TEST_F(TexturePicturesRead, OnlyRegularFilesThatStayInsideData) {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "data" / "sub");
    fs::create_directories(dir / "data" / "Folder.bmp");
    fs::create_directories(dir / "elsewhere");
    const std::vector<uint8_t> bmp = writeBmp(threeByTwo());
    for (const char* name :
         {"data/Picture.bmp", "data/Huge.bmp", "elsewhere/Secret.bmp", "Secret.bmp"}) {
        writeFile((dir / name).string(), bmp);
    }
    fs::resize_file(dir / "data" / "Huge.bmp", kMaxTextureBytes + 1);
    fs::create_symlink("Picture.bmp", dir / "data" / "Inside.bmp");
    fs::create_symlink("../Picture.bmp", dir / "data" / "sub" / "Up.bmp");
    fs::create_symlink("../Secret.bmp", dir / "data" / "Out.bmp");
    fs::create_symlink(dir / "Secret.bmp", dir / "data" / "Absolute.bmp");
    fs::create_symlink("../elsewhere", dir / "data" / "Away");
    FifoWithWriter fifo((dir / "data" / "Fifo.bmp").string());
    WorkingDirectory inside(dir.path());

    struct Case {
        const char* name;
        const char* refusal;  // nullptr: the picture is read
    };
    const std::string huge = "too large: " + std::to_string(kMaxTextureBytes + 1) +
                             " bytes, more than the " + std::to_string(kMaxTextureBytes) +
                             " allowed";
    const Case cases[] = {
        {"Picture.bmp", nullptr},
        {"inside.bmp", nullptr},
        {"sub\\Up.bmp", nullptr},
        {"Out.bmp", "leads outside data"},
        {"Absolute.bmp", "leads outside data"},
        {"Away\\Secret.bmp", "leads outside data"},
        {"Fifo.bmp", "not a regular file"},
        {"Folder.bmp", "not a regular file"},
        {"Huge.bmp", huge.c_str()},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        const bool read = decoded("data", c.name);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(read, c.refusal == nullptr) << c.name;
        if (c.refusal) {
            std::string path = std::string("data/") + c.name;
            std::replace(path.begin(), path.end(), '\\', '/');
            EXPECT_EQ(err, "Cannot read " + path + ": " + c.refusal + "\n") << c.name;
        } else {
            EXPECT_EQ(err, "") << c.name;
        }
    }
}

// The file checked (regular, inside data/, not too large) is the file decoded: it is read
// through that one open, not opened again by name; and it is opened once however many names
// and materials lead to it.
TEST_F(TexturePicturesRead, AFileIsOpenedOnceWhateverLeadsToIt) {
    std::filesystem::create_directory(dir / "data");
    const std::string path = (dir / "data" / "Picture.bmp").string();
    writeFile(path, writeBmp(threeByTwo()));
    Ms3dFile file;
    file.materials.resize(3);
    file.materials[0].textureName = "Picture.bmp";
    file.materials[1].textureName = "PICTURE.BMP";
    file.materials[2].textureName = "Picture.bmp";
    Ms3dModel model;
    const std::vector<uint8_t> bytes = file.bytes();
    ASSERT_TRUE(parseMs3d(bytes.data(), bytes.size(), nullptr, model));
    WorkingDirectory inside(dir.path());
    // The file and its folder are both watched: each open is then two events from different
    // watches, which inotify never merges as it merges two equal events in a row.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, path.c_str(), IN_OPEN), 0);
    const int folder = inotify_add_watch(watch, (dir / "data").c_str(), IN_OPEN);
    ASSERT_GE(folder, 0);
    TexturePictures pictures;
    pictures.readAll("data", model);
    pictures.readAll("data", model);  // a second model with the same materials
    int opens = 0;
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = read(watch, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            opens +=
                event->wd == folder && event->len > 0 && std::string(event->name) == "Picture.bmp";
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    EXPECT_EQ(opens, 1);
    ASSERT_EQ(pictures.pictures().size(), 1u);
    EXPECT_EQ(pictures.find("PICTURE.BMP"), &pictures.pictures()[0]);
    EXPECT_EQ(pictures.find("Picture.bmp"), &pictures.pictures()[0]);
}

// What cannot be decoded keeps the decoder's message for the window to show; a picture wider
// than the decoder's default side is read, as GL may take it.
TEST_F(TexturePicturesRead, KeepsTheDecodersMessageAndLeavesSidesToGl) {
    std::filesystem::create_directory(dir / "data");
    std::vector<uint8_t> broken = writeBmp(threeByTwo());
    broken.resize(broken.size() - 5);
    writeFile((dir / "data" / "Broken.bmp").string(), broken);
    BmpPicture wide;
    wide.storedRows.assign(1, std::vector<Rgb>(BmpLimits::kDefaultMaxSide + 1, kGreen));
    writeFile((dir / "data" / "Wide.bmp").string(), writeBmp(wide));
    TexturePictures pictures;
    pictures.read((dir / "data").string(), "Broken.bmp");
    pictures.read((dir / "data").string(), "Wide.bmp");
    const TexturePicture* picture = pictures.find("Broken.bmp");
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->image.has_value());
    EXPECT_EQ(picture->error, kBmpUnknownFormat);
    picture = pictures.find("Wide.bmp");
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->image.has_value()) << picture->error;
    EXPECT_EQ(picture->image->width, BmpLimits::kDefaultMaxSide + 1);
}

}  // namespace

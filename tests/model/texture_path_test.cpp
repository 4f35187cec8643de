// Texture names stored by Windows tools, found under data/ on a case-sensitive file system.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "model/texture_path.h"
#include "ms3d_builder.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh data/ folder holding the fixture's files, with secret.bmp one level above
// it, outside data/.
class TexturePath : public ::testing::Test {
protected:
    void SetUp() override {
        // One call makes data/, data/textures and data/textures/Inner, so the files written next
        // land in folders that already exist.
        fs::create_directories(data / "textures" / "Inner");
        // Dup.bmp and DUP.bmp differ only in case and can both exist on a case-sensitive file
        // system, which the tie-breaking cases rely on.
        for (const char* name : {"Exact.bmp", "chair.tga", "Dup.bmp", "DUP.bmp",
                                 "textures/Wood.bmp", "textures/Inner/Grain.bmp"}) {
            writeFile((data / name).string(), {'B', 'M'});
        }
        // secret.bmp sits beside data/ in dir, so every name that climbs out of data/ by one level
        // would reach it.
        writeFile((dir / "secret.bmp").string(), {'B', 'M'});
    }

    // The resolved path is turned into a path relative to data/ with forward slashes, so
    // dir/data/textures/Wood.bmp compares equal to "textures/Wood.bmp" whatever separators the
    // input name used.
    std::optional<std::string> resolve(const std::string& name) const {
        std::optional<fs::path> path = resolveTexturePath(data, name);
        if (!path) return std::nullopt;
        return path->lexically_relative(data).generic_string();
    }

    // dir is declared before data, so it is constructed first and data = dir / "data" is built
    // from an existing folder.
    TempDir dir;
    fs::path data = dir / "data";
};

TEST_F(TexturePath, FindsWindowsNamesInsideData) {
    struct Case {
        std::string name;
        std::optional<std::string> found;
        const char* why;
    };
    // For "dup.bmp", both Dup.bmp and DUP.bmp match when case is ignored; in byte order 'U' (0x55)
    // comes before 'u' (0x75), so DUP.bmp is first and is expected.
    const Case cases[] = {
        {"Exact.bmp", "Exact.bmp", "as stored"},
        {"textures\\Wood.bmp", "textures/Wood.bmp", "a backslash separates folders"},
        {"textures/Wood.bmp", "textures/Wood.bmp", "so does a slash"},
        {".\\Exact.bmp", "Exact.bmp", "a leading .\\ stays in data/"},
        {"textures\\\\Wood.bmp", "textures/Wood.bmp", "a doubled separator"},
        {"Chair.tga", "chair.tga", "the file's case differs"},
        {"TEXTURES\\inner\\GRAIN.BMP", "textures/Inner/Grain.bmp", "every part's case differs"},
        {"Dup.bmp", "Dup.bmp", "the exact case wins over another match"},
        {"dup.bmp", "DUP.bmp", "of several case matches the alphabetically first"},
        {"missing.bmp", std::nullopt, "no such file"},
        {"textures", "textures", "a folder is found: opening it refuses it"},
        {"", std::nullopt, "no name"},
        {"Exact.bmp\\", "Exact.bmp", "a trailing separator"},
    };
    for (const Case& c : cases) {
        // The reason and the input name are streamed so that a failure shows which case broke.
        EXPECT_EQ(resolve(c.name), c.found) << c.why << ": " << c.name;
    }
}

TEST_F(TexturePath, RefusesNamesThatLeaveData) {
    const std::string secret = (dir / "secret.bmp").string();
    // The file must exist, so a nullopt below means the name was refused, not that nothing was
    // there.
    ASSERT_TRUE(fs::exists(secret));
    // The names cover both separators, climbing out after entering a subfolder, an absolute path,
    // a drive letter and a leading backslash; "textures/../Exact.bmp" is expected to be refused
    // even though it would end inside data/.
    for (const std::string& name :
         {std::string("..\\secret.bmp"), std::string("../secret.bmp"),
          std::string("textures\\..\\..\\secret.bmp"), std::string("textures/../Exact.bmp"), secret,
          std::string("C:\\secret.bmp"), std::string("\\secret.bmp")}) {
        EXPECT_EQ(resolve(name), std::nullopt) << name;
    }
}

}  // namespace

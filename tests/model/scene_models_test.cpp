// The nine scene models: which file each role gets, the order they are read in, where loading
// stops, and the pictures read with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "model/scene_models.h"
#include "ms3d_builder.h"
#include "temp_dir.h"

namespace {

struct Role {
    const char* role;
    std::unique_ptr<Model> SceneModels::*slot;
    const char* file;  // as the game's data folder names it
};

// What each slot must hold, listed by file name: this order is no load order.
const Role kRoles[] = {
    {"ball", &SceneModels::ball, "Ball.ms3d"},
    {"ball shadow", &SceneModels::ballShadow, "BallShadow.ms3d"},
    {"ball shine", &SceneModels::ballShine, "BallShine.ms3d"},
    {"collision sphere", &SceneModels::collisionSphere, "CollisionSphere.ms3d"},
    {"small collision sphere", &SceneModels::collisionSphereSmall, "CollisionSphere_small.ms3d"},
    {"gutter shadow", &SceneModels::gutterShadow, "GutterShadow.ms3d"},
    {"lane", &SceneModels::lane, "Lane.ms3d"},
    {"pin", &SceneModels::pin, "Pin.ms3d"},
    {"pin shadow", &SceneModels::pinShadow, "PinShadow.ms3d"},
};
constexpr int kRoleCount = static_cast<int>(std::size(kRoles));

// The vertex count that tells the file of role i from every other one.
int verticesOf(int i) { return 3 + 2 * i; }

// The texture each file's one material names: "Ball.ms3d" names "Ball.bmp".
std::string textureOf(const char* file) {
    const std::string name = file;
    return name.substr(0, name.find('.')) + ".bmp";
}

// The picture of role i: one row, 1 + i pixels wide, so no two roles' pictures are alike.
std::vector<uint8_t> pictureOf(int i) {
    BmpPicture picture;
    picture.storedRows.assign(1, std::vector<Rgb>(static_cast<size_t>(1 + i), Rgb{1, 2, 3}));
    return writeBmp(picture);
}

// Every role's picture, in the data folder.
void writePictures(const std::filesystem::path& data) {
    for (int i = 0; i < kRoleCount; ++i) {
        writeFile((data / textureOf(kRoles[i].file)).string(), pictureOf(i));
    }
}

class SceneModelsLoad : public ::testing::Test {
protected:
    // The data folder with the nine files, each with a vertex count and texture of its own.
    void SetUp() override {
        std::filesystem::create_directory(data);
        for (int i = 0; i < kRoleCount; ++i) {
            Ms3dFile file;
            file.vertices.resize(static_cast<size_t>(verticesOf(i)));
            file.materials.resize(1);
            file.materials[0].textureName = textureOf(kRoles[i].file);
            writeFile((data / kRoles[i].file).string(), file.bytes());
        }
    }

    // How many slots hold a loaded (non-empty) model.
    static int loadedCount(const SceneModels& models) {
        int n = 0;
        for (const Role& r : kRoles) n += models.*r.slot && (models.*r.slot)->vertexCount > 0;
        return n;
    }

    TempDir dir;
    std::filesystem::path data = dir / "data";
};

// "data" relative to the current directory, as the game passes by default, and a folder named
// whole, as it passes its executable's data folder.
TEST_F(SceneModelsLoad, GivesEachRoleTheModelOfItsOwnFile) {
    for (bool fromDefault : {true, false}) {
        SCOPED_TRACE(fromDefault ? "the default data folder" : "a folder given whole");
        WorkingDirectory inside(fromDefault ? std::filesystem::path(dir.path())
                                            : std::filesystem::temp_directory_path());
        SceneModels models;
        ASSERT_TRUE(fromDefault ? loadSceneModels(models) : loadSceneModels(models, data.string()));
        for (int i = 0; i < kRoleCount; ++i) {
            const std::unique_ptr<Model>& slot = models.*kRoles[i].slot;
            ASSERT_NE(slot, nullptr) << kRoles[i].role;
            EXPECT_EQ(slot->vertexCount, verticesOf(i))
                << "the " << kRoles[i].role << " should be " << kRoles[i].file;
            ASSERT_EQ(slot->materialCount, 1);
        }
    }
}

// With one file missing, the models read before it are loaded, its slot is empty and the rest
// were never made. How many were loaded before each missing file gives the order the files
// are read in, measured from what loading did rather than taken from the roles above.
TEST_F(SceneModelsLoad, StopsAtTheFirstModelThatFailsAndNamesIt) {
    const std::vector<std::string> expectedOrder = {
        "Pin.ms3d",  "PinShadow.ms3d", "CollisionSphere.ms3d", "CollisionSphere_small.ms3d",
        "Ball.ms3d", "BallShine.ms3d", "BallShadow.ms3d",      "GutterShadow.ms3d",
        "Lane.ms3d"};
    std::vector<std::string> order(kRoleCount);
    for (int missing = 0; missing < kRoleCount; ++missing) {
        const char* file = kRoles[missing].file;
        SCOPED_TRACE(file);
        const std::filesystem::path path = data / file;
        std::filesystem::rename(path, dir / "aside");
        SceneModels models;
        std::string failed;
        EXPECT_FALSE(loadSceneModels(models, data.string(), &failed));
        EXPECT_EQ(failed, data.string() + "/" + file);
        const std::unique_ptr<Model>& slot = models.*kRoles[missing].slot;
        ASSERT_NE(slot, nullptr) << "the failed model keeps its slot";
        EXPECT_EQ(slot->vertexCount, 0) << "and is empty";

        const int before = loadedCount(models);
        ASSERT_LT(before, kRoleCount);
        EXPECT_EQ(order[before], "") << file << " is read at the same place as " << order[before];
        order[before] = file;
        // Everything read before the failure is whole; everything after it does not exist.
        for (int i = 0; i < kRoleCount; ++i) {
            if (i == missing) continue;
            const std::unique_ptr<Model>& other = models.*kRoles[i].slot;
            if (other == nullptr) continue;
            EXPECT_EQ(other->vertexCount, verticesOf(i)) << kRoles[i].role;
        }
        const int made = static_cast<int>(
            std::count_if(std::begin(kRoles), std::end(kRoles),
                          [&](const Role& r) { return models.*r.slot != nullptr; }));
        EXPECT_EQ(made, before + 1) << "nothing is made after the failed model";
        std::filesystem::rename(dir / "aside", path);
    }
    EXPECT_EQ(order, expectedOrder);
}

// With two files missing, the one read first is named.
TEST_F(SceneModelsLoad, NamesTheEarlierOfTwoMissingFiles) {
    std::filesystem::remove(data / "Lane.ms3d");
    std::filesystem::remove(data / "Pin.ms3d");
    SceneModels models;
    std::string failed;
    EXPECT_FALSE(loadSceneModels(models, data.string(), &failed));
    EXPECT_EQ(failed, data.string() + "/Pin.ms3d");
    EXPECT_EQ(loadedCount(models), 0);
}

// The scene's pictures are those its models' materials name, each model its own, read in the
// load order.
TEST_F(SceneModelsLoad, LoadingTheSceneReadsEveryModelsOwnPictures) {
    writePictures(data);
    LoadedScene scene;
    ASSERT_TRUE(loadScene(scene, data.string()));
    ASSERT_EQ(scene.textures.pictures().size(), static_cast<size_t>(kRoleCount));
    for (int i = 0; i < kRoleCount; ++i) {
        const Role& r = kRoles[i];
        const std::string& name = (scene.models.*r.slot)->materials[0].textureName;
        const TexturePicture* picture = scene.textures.find(name);
        ASSERT_NE(picture, nullptr) << r.role;
        ASSERT_TRUE(picture->image.has_value()) << r.role << ": " << picture->error;
        EXPECT_EQ(picture->image->width, 1 + i) << "the " << r.role << " has another's picture";
    }
    EXPECT_EQ(scene.textures.pictures().front().path, (data / "Pin.bmp").string());
    EXPECT_EQ(scene.textures.pictures().back().path, (data / "Lane.bmp").string());
}

// A scene whose models did not all load is not drawn: no picture is read for it.
TEST_F(SceneModelsLoad, AFailedLoadReadsNoPictures) {
    writePictures(data);
    std::filesystem::remove(data / "Ball.ms3d");
    LoadedScene scene;
    std::string failed;
    EXPECT_FALSE(loadScene(scene, data.string(), &failed));
    EXPECT_EQ(failed, data.string() + "/Ball.ms3d");
    EXPECT_TRUE(scene.textures.pictures().empty());
}

// The box names the file that failed, as the folder was given, escaped for a terminal.
TEST(SceneModelsMessage, NamesTheModelThatFailed) {
    EXPECT_EQ(modelLoadFailedText("/opt/lanebrook/data/Ball.ms3d"),
              "Couldn't load the model /opt/lanebrook/data/Ball.ms3d");
    EXPECT_EQ(modelLoadFailedText("data/\x1b[2J.ms3d"),
              "Couldn't load the model data/\\x1b[2J.ms3d");
}

}  // namespace

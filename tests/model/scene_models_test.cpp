// The nine scene models: which file each role gets, the order they are read in, where loading
// stops, and the texture pass over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
            EXPECT_EQ(slot->materials[0].textureId, 0u) << "loading makes no texture";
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

// Each model's textures come from its own material names, through the loader handed over.
TEST_F(SceneModelsLoad, TheTexturePassGivesEveryModelItsOwnTextures) {
    SceneModels models;
    ASSERT_TRUE(loadSceneModels(models, data.string()));
    std::vector<std::string> asked;
    loadSceneTextures(models, [&asked](const std::string& name) {
        asked.push_back(name);
        return 100 + static_cast<uint32_t>(asked.size());
    });
    ASSERT_EQ(asked.size(), static_cast<size_t>(kRoleCount)) << "one texture per model";
    for (const Role& r : kRoles) {
        const uint32_t id = (models.*r.slot)->materials[0].textureId;
        ASSERT_GE(id, 101u) << r.role;
        EXPECT_EQ(asked[id - 101], textureOf(r.file))
            << "the " << r.role << " has another's texture";
    }
    EXPECT_EQ(asked.front(), "Pin.bmp") << "in the load order";
    EXPECT_EQ(asked.back(), "Lane.bmp") << "in the load order";

    loadSceneTextures(models, TextureLoader{});  // no loader: every model untextured
    for (const Role& r : kRoles) EXPECT_EQ((models.*r.slot)->materials[0].textureId, 0u) << r.role;
}

// After a failed start the pass runs over the models that exist and skips the missing ones.
TEST_F(SceneModelsLoad, TheTexturePassSkipsTheModelsNeverMade) {
    std::filesystem::remove(data / "Ball.ms3d");
    SceneModels models;
    ASSERT_FALSE(loadSceneModels(models, data.string()));
    std::vector<std::string> asked;
    loadSceneTextures(models, [&asked](const std::string& name) {
        asked.push_back(name);
        return 1u;
    });
    EXPECT_EQ(asked.size(), static_cast<size_t>(loadedCount(models)));
    for (const Role& r : kRoles) {
        const std::unique_ptr<Model>& slot = models.*r.slot;
        if (slot != nullptr && slot->materialCount > 0) {
            EXPECT_EQ(slot->materials[0].textureId, 1u) << r.role;
        }
    }
}

// The box names the file that failed, as the folder was given, escaped for a terminal.
TEST(SceneModelsMessage, NamesTheModelThatFailed) {
    EXPECT_EQ(modelLoadFailedText("/opt/lanebrook/data/Ball.ms3d"),
              "Couldn't load the model /opt/lanebrook/data/Ball.ms3d");
    EXPECT_EQ(modelLoadFailedText("data/\x1b[2J.ms3d"),
              "Couldn't load the model data/\\x1b[2J.ms3d");
}

}  // namespace

// The nine scene models: their files, their order, and where loading stops.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/scene_models.h"
#include "ms3d_builder.h"
#include "temp_dir.h"

namespace {

struct Slot {
    std::unique_ptr<Model> SceneModels::*member;
    const char* file;
};

// The load order.
const Slot kSlots[] = {
    {&SceneModels::pin, "Pin.ms3d"},
    {&SceneModels::pinShadow, "PinShadow.ms3d"},
    {&SceneModels::collisionSphere, "CollisionSphere.ms3d"},
    {&SceneModels::collisionSphereSmall, "CollisionSphere_small.ms3d"},
    {&SceneModels::ball, "Ball.ms3d"},
    {&SceneModels::ballShine, "BallShine.ms3d"},
    {&SceneModels::ballShadow, "BallShadow.ms3d"},
    {&SceneModels::gutterShadow, "GutterShadow.ms3d"},
    {&SceneModels::lane, "Lane.ms3d"},
};

class SceneModelsLoad : public ::testing::Test {
protected:
    // data/ with the nine files, each telling itself apart by its vertex count.
    void SetUp() override {
        std::filesystem::create_directory(dir / "data");
        for (int i = 0; i < 9; ++i) {
            Ms3dFile file;
            file.vertices.resize(static_cast<size_t>(i) + 1);
            writeFile((dir / "data" / kSlots[i].file).string(), file.bytes());
        }
    }

    TempDir dir;
};

TEST_F(SceneModelsLoad, FillsEverySlotFromItsOwnFile) {
    WorkingDirectory inside(dir.path());
    SceneModels models;
    ASSERT_TRUE(loadSceneModels(models));
    for (int i = 0; i < 9; ++i) {
        const std::unique_ptr<Model>& slot = models.*kSlots[i].member;
        ASSERT_NE(slot, nullptr) << kSlots[i].file;
        EXPECT_EQ(slot->vertexCount, i + 1) << kSlots[i].file;
    }
}

TEST_F(SceneModelsLoad, StopsAtTheFirstModelThatFails) {
    for (int missing = 0; missing < 9; ++missing) {
        const std::filesystem::path file = dir / "data" / kSlots[missing].file;
        std::filesystem::rename(file, dir / "aside");
        {
            WorkingDirectory inside(dir.path());
            SceneModels models;
            std::string failed;
            EXPECT_FALSE(loadSceneModels(models, "data", &failed)) << kSlots[missing].file;
            EXPECT_EQ(failed, std::string("data/") + kSlots[missing].file);
            for (int i = 0; i < 9; ++i) {
                const std::unique_ptr<Model>& slot = models.*kSlots[i].member;
                if (i < missing) {
                    ASSERT_NE(slot, nullptr) << "loaded before the failure: " << kSlots[i].file;
                    EXPECT_EQ(slot->vertexCount, i + 1);
                } else if (i == missing) {
                    ASSERT_NE(slot, nullptr) << "the failed model keeps its slot";
                    EXPECT_EQ(slot->vertexCount, 0) << "and is empty";
                } else {
                    EXPECT_EQ(slot, nullptr) << "never created: " << kSlots[i].file;
                }
            }
        }
        std::filesystem::rename(dir / "aside", file);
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

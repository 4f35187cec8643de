// The scene's model slots, loaded in a fixed order from the data folder.
#include "model/scene_models.h"

SceneModels sceneModels;

namespace {

struct SceneModelFile {
    std::unique_ptr<Model> SceneModels::*slot;
    const char* name;  // in the data folder
};

// The row order is the load order.
constexpr SceneModelFile kSceneModelFiles[] = {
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

}  // namespace

bool loadSceneModels(SceneModels& models, const std::string& dataDir) {
    for (const SceneModelFile& file : kSceneModelFiles) {
        std::unique_ptr<Model>& slot = models.*file.slot;
        slot = std::make_unique<Ms3dModel>();
        if (!slot->load(dataDir + "/" + file.name, nullptr)) return false;
    }
    return true;
}

bool loadSceneModels(const std::string& dataDir) { return loadSceneModels(sceneModels, dataDir); }

void loadSceneTextures(SceneModels& models) {
    for (const SceneModelFile& file : kSceneModelFiles) {
        if (const std::unique_ptr<Model>& slot = models.*file.slot) slot->loadTextures();
    }
}

void loadSceneTextures() { loadSceneTextures(sceneModels); }

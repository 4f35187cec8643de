// The scene's model slots, loaded in a fixed order from data/.
#include "model/scene_models.h"

SceneModels sceneModels;

namespace {

struct SceneModelFile {
    std::unique_ptr<Model> SceneModels::*slot;
    const char* path;
};

// The row order is the load order.
constexpr SceneModelFile kSceneModelFiles[] = {
    {&SceneModels::pin, "data/Pin.ms3d"},
    {&SceneModels::pinShadow, "data/PinShadow.ms3d"},
    {&SceneModels::collisionSphere, "data/CollisionSphere.ms3d"},
    {&SceneModels::collisionSphereSmall, "data/CollisionSphere_small.ms3d"},
    {&SceneModels::ball, "data/Ball.ms3d"},
    {&SceneModels::ballShine, "data/BallShine.ms3d"},
    {&SceneModels::ballShadow, "data/BallShadow.ms3d"},
    {&SceneModels::gutterShadow, "data/GutterShadow.ms3d"},
    {&SceneModels::lane, "data/Lane.ms3d"},
};

}  // namespace

bool loadSceneModels(SceneModels& models) {
    for (const SceneModelFile& file : kSceneModelFiles) {
        std::unique_ptr<Model>& slot = models.*file.slot;
        slot = std::make_unique<Ms3dModel>();
        if (!slot->load(file.path, nullptr)) return false;
    }
    return true;
}

bool loadSceneModels() { return loadSceneModels(sceneModels); }

void loadSceneTextures(SceneModels& models) {
    for (const SceneModelFile& file : kSceneModelFiles) {
        if (const std::unique_ptr<Model>& slot = models.*file.slot) slot->loadTextures();
    }
}

void loadSceneTextures() { loadSceneTextures(sceneModels); }

// The scene's model slots, loaded in a fixed order from the data folder.
#include "model/scene_models.h"

#include "files/printable.h"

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

std::string modelLoadFailedText(const std::string& path) {
    return "Couldn't load the model " + files::printable(path);
}

bool loadSceneModels(SceneModels& models, const std::string& dataDir, std::string* failedPath) {
    for (const SceneModelFile& file : kSceneModelFiles) {
        std::unique_ptr<Model>& slot = models.*file.slot;
        slot = std::make_unique<Ms3dModel>();
        const std::string path = dataDir + "/" + file.name;
        if (slot->load(path, nullptr)) continue;
        if (failedPath != nullptr) *failedPath = path;
        return false;
    }
    return true;
}

void loadSceneTextures(SceneModels& models, const TextureLoader& loader) {
    for (const SceneModelFile& file : kSceneModelFiles) {
        if (const std::unique_ptr<Model>& slot = models.*file.slot) slot->loadTextures(loader);
    }
}

// The scene's model slots, loaded in a fixed order from the data folder, and their pictures.
#include "model/scene_models.h"

#include "files/printable.h"

std::string modelLoadFailedText(const std::string& path) {
    return "Couldn't load the model " + files::printable(path);
}

// Fills each slot in the order sceneRoles gives, each with a new Ms3dModel, and stops at the first
// model that fails to load; slots filled before it keep their models.
bool loadSceneModels(SceneModels& models, const std::string& dataDir, std::string* failedPath) {
    for (const auto& [member, name] : sceneRoles<Model>()) {
        std::unique_ptr<Model>& slot = models.*member;
        slot = std::make_unique<Ms3dModel>();
        const std::string path = dataDir + "/" + name;
        // A null override keeps each material's texture name from the file.
        if (slot->load(path, nullptr)) continue;
        // The path is recorded only when the caller asks for it.
        if (failedPath != nullptr) *failedPath = path;
        return false;
    }
    return true;
}

bool loadScene(LoadedScene& scene, const std::string& dataDir, std::string* failedPath) {
    // Textures are read only once every model has loaded, so a failure reads none.
    if (!loadSceneModels(scene.models, dataDir, failedPath)) return false;
    for (const auto& role : sceneRoles<Model>()) {
        scene.textures.readAll(dataDir, *(scene.models.*role.first));
    }
    return true;
}

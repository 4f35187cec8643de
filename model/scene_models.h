// The nine models of the scene, by role, with their files and their load order; the scene as
// loaded (models and texture pictures, no GL).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "model/model.h"
#include "model/texture.h"

// What start-up shows when the scene model at `path` fails to load: the file's own name, so
// that a player who never sees standard error knows which file to put back.
std::string modelLoadFailedText(const std::string& path);

// One slot per role: SceneModels holds the models as read, UploadedScene their GL forms.
template <typename M>
struct SceneSlots {
    std::unique_ptr<M> pin;
    std::unique_ptr<M> pinShadow;
    std::unique_ptr<M> collisionSphere;
    std::unique_ptr<M> collisionSphereSmall;
    std::unique_ptr<M> ball;
    std::unique_ptr<M> ballShine;
    std::unique_ptr<M> ballShadow;
    std::unique_ptr<M> gutterShadow;
    std::unique_ptr<M> lane;
};

using SceneModels = SceneSlots<Model>;

// The slots in their load order, each with its file in the data folder.
template <typename M>
using SceneRoles = std::array<std::pair<std::unique_ptr<M> SceneSlots<M>::*, const char*>, 9>;

template <typename M>
constexpr SceneRoles<M> sceneRoles() {
    return {{
        {&SceneSlots<M>::pin, "Pin.ms3d"},
        {&SceneSlots<M>::pinShadow, "PinShadow.ms3d"},
        {&SceneSlots<M>::collisionSphere, "CollisionSphere.ms3d"},
        {&SceneSlots<M>::collisionSphereSmall, "CollisionSphere_small.ms3d"},
        {&SceneSlots<M>::ball, "Ball.ms3d"},
        {&SceneSlots<M>::ballShine, "BallShine.ms3d"},
        {&SceneSlots<M>::ballShadow, "BallShadow.ms3d"},
        {&SceneSlots<M>::gutterShadow, "GutterShadow.ms3d"},
        {&SceneSlots<M>::lane, "Lane.ms3d"},
    }};
}

// Creates and loads the models in their load order (Pin.ms3d first, Lane.ms3d last) from
// dataDir ("data", relative to the current directory, unless told otherwise), each created only
// once the one before it has loaded. At the first failure it stops and returns false: the
// failed model stays in its slot, empty, and the later slots stay empty.
// `failedPath`, when given, receives the path of the model that failed.
bool loadSceneModels(SceneModels& models, const std::string& dataDir = "data",
                     std::string* failedPath = nullptr);

// The scene as read from the data folder, with no GL: the models and the pictures their
// materials name. Once loaded it does not change; an UploadedScene draws from it.
struct LoadedScene {
    SceneModels models;
    TexturePictures textures;
};

// loadSceneModels, then, when every model loaded, the pictures of their materials in the load
// order (TexturePictures::readAll). Needs no GL context.
bool loadScene(LoadedScene& scene, const std::string& dataDir = "data",
               std::string* failedPath = nullptr);

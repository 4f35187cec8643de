// The nine models of the scene, by role, with their files and their load order.
#pragma once

#include <memory>
#include <string>

#include "model/model.h"

// What start-up shows when the scene model at `path` fails to load: the file's own name, so
// that a player who never sees standard error knows which file to put back.
std::string modelLoadFailedText(const std::string& path);

struct SceneModels {
    std::unique_ptr<Model> pin;
    std::unique_ptr<Model> pinShadow;
    std::unique_ptr<Model> collisionSphere;
    std::unique_ptr<Model> collisionSphereSmall;
    std::unique_ptr<Model> ball;
    std::unique_ptr<Model> ballShine;
    std::unique_ptr<Model> ballShadow;
    std::unique_ptr<Model> gutterShadow;
    std::unique_ptr<Model> lane;
};

// Creates and loads the models in their load order (Pin.ms3d first, Lane.ms3d last) from
// dataDir ("data", relative to the current directory, unless told otherwise), each created only
// once the one before it has loaded. At the first failure it stops and returns false: the
// failed model stays in its slot, empty, and the later slots stay empty.
// `failedPath`, when given, receives the path of the model that failed.
bool loadSceneModels(SceneModels& models, const std::string& dataDir = "data",
                     std::string* failedPath = nullptr);

// loadTextures on every model present, in the load order; start-up calls it once the GL
// context is current.
void loadSceneTextures(SceneModels& models, const TextureLoader& loader);

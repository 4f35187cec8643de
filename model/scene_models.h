// The nine models of the scene, by role, with their files and their load order.
#pragma once

#include <memory>
#include <string>

#include "model/model.h"

// What start-up shows when a scene model fails to load (the same text whichever one failed).
constexpr const char* kModelLoadFailedText = "Couldn't load the model data\\model.ms3d";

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

// The scene's models, read by the scene drawing; filled at start-up and kept for the whole run.
extern SceneModels sceneModels;

// Creates and loads the models in their load order (Pin.ms3d first, Lane.ms3d last) from
// dataDir ("data", relative to the current directory, unless told otherwise), each created only
// once the one before it has loaded. At the first failure it stops and returns false: the
// failed model stays in its slot, empty, and the later slots stay empty.
bool loadSceneModels(SceneModels& models, const std::string& dataDir = "data");
bool loadSceneModels(const std::string& dataDir = "data");

// loadTextures on every model present, in the load order; start-up calls it once the GL
// context is current.
void loadSceneTextures(SceneModels& models);
void loadSceneTextures();

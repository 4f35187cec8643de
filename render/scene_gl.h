// The GL state and projection the scene is drawn with, in the game's window or off screen.
#pragma once

// Whether setSceneGlState turns 2D texturing on. Kept here rather than asked of GL: each model
// is told it and leaves texturing so, and a GL emulation may not answer glIsEnabled for it.
constexpr bool kSceneTexturing = true;

// The GL state every frame relies on: textures (kSceneTexturing), smooth shading, a black clear,
// the depth test, normalised normals, lights 0 and 1 (only light 1's diffuse colour set) and
// back-face culling.
void setSceneGlState();

// Viewport and a 45-degree perspective for a picture of width x height (height 0 is 1); leaves
// the modelview matrix current, at the identity.
void setSceneProjection(int width, int height);

// The scene drawing: one frame of the lane, the pins, the ball and their shadows, seen from a
// camera that follows the ball across the lane.
#pragma once

#include "model/scene_models.h"
#include "render/frame_view.h"

// Draws one frame into the back buffer; does not swap. Needs the main thread's context
// current with the start state of initGl, the projection set (resizeGlScene), the modelview
// matrix current and `models` loaded. Leaves the modelview matrix at the camera with
// the lane's offset applied.
void drawScene(const FrameView& frame, const SceneModels& models);

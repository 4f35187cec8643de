// The scene drawing: one frame of the lane, the pins, the ball and their shadows, seen from a
// camera that follows the ball across the lane.
#pragma once

#include "model/uploaded_scene.h"
#include "render/frame_view.h"

// Draws one frame into the back buffer; does not swap. Needs the context `scene` was uploaded
// into current, with the start state of initGl, the projection set (resizeGlScene) and the
// modelview matrix current. Leaves the modelview matrix at the camera with the lane's offset
// applied.
void drawScene(const FrameView& frame, const UploadedScene& scene);

// A frame's view of the game.
#include "render/frame_view.h"

#include <cstring>
#include <type_traits>

// Compared byte for byte below: no padding may hide in the sheet.
static_assert(std::has_unique_object_representations_v<ScoreSheetView>);

FrameView frameViewOf(const World& world, float cameraPitch, bool showCollisionSpheres) {
    FrameView view;
    view.world = world;
    view.cameraPitch = cameraPitch;
    view.showCollisionSpheres = showCollisionSpheres;
    view.gutterPath = &gutterPath();
    return view;
}

bool sameFrameView(const FrameView& a, const FrameView& b) {
    return std::memcmp(&a.world, &b.world, sizeof a.world) == 0 && a.cameraPitch == b.cameraPitch &&
           a.showCollisionSpheres == b.showCollisionSpheres && a.gutterPath == b.gutterPath &&
           std::memcmp(&a.sheet, &b.sheet, sizeof a.sheet) == 0;
}

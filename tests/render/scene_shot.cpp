// scene_shot <runDir> <out.ppm> <view> [pitch]: draws one frame of the scene at 1024 x 768
// from the models in <runDir>/data and writes it as a PPM. Views: start (the first frame),
// spheres (the same with the collision spheres), gutter, pit (the ball there), action (pins
// tipping, lying and dropping). The camera pitch is 45 degrees unless given.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "render/frame_view.h"
#include "scene_harness.h"
#include "sim/lane_geometry.h"
#include "sim/world.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr uint32_t kSeed = 20240611;

void tip(PinState& pin, float tiltX, float tiltZ) {
    pin.tiltX = tiltX;
    pin.tiltZ = tiltZ;
    quatFromEuler(pin.orientation, tiltX, 0.0f, tiltZ);
    pin.lift = std::fmax(std::fabs(tiltX), std::fabs(tiltZ)) / 90.0f * 2.5f;
}

void setView(FrameView& frame, const std::string& view) {
    BallState& ball = frame.world.ball;
    PinState* pins = frame.world.pins;
    if (view == "spheres") frame.showCollisionSpheres = true;
    if (view == "gutter") {
        ball.x = lane::kLaneHalfWidth;
        ball.z = -2.0f;
        ball.gutter = gutter::kPlusX;
        ball.gutterTilt = 70.0f;
        quatFromEuler(ball.orientation, -50.0f, 0.0f, 20.0f);
    }
    if (view == "pit") {
        ball.x = lane::kBallRestInPitX;
        ball.y = lane::kBallCentreInPit;
        ball.z = lane::kBallAgainstBackWall;
        ball.phase = phase::kInPit;
        ball.atBackWall = flag::kOn;
    }
    if (view == "action") {
        ball.x = -3.0f;
        ball.z = 0.5f;
        quatFromEuler(ball.orientation, -140.0f, 0.0f, 10.0f);
        tip(pins[0], -90.0f, 0.0f);
        pins[0].x = 3.0f;
        pins[0].z = -2.0f;
        tip(pins[1], -35.0f, 25.0f);
        tip(pins[2], 0.0f, -90.0f);
        pins[2].x = 11.0f;
        tip(pins[4], -90.0f, 40.0f);
        pins[9].z = -23.5f;
        pins[9].drop = -4.0f;
        pins[7].active = flag::kOff;
        placeCollisionSpheres(frame.world);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(
            stderr,
            "usage: scene_shot <runDir> <out.ppm> start|spheres|gutter|pit|action [pitch]\n");
        return 2;
    }
    SceneHarness scene(kWidth, kHeight);
    if (!scene.ok()) {
        std::fprintf(stderr, "scene_shot: %s\n", scene.error().c_str());
        return 1;
    }
    std::string error;
    const std::string out = argv[2];
    if (!scene.loadModels(argv[1], error)) {
        std::fprintf(stderr, "scene_shot: %s\n", error.c_str());
        return 1;
    }
    FrameView frame = startView(kSeed);
    if (argc == 5) frame.cameraPitch = std::strtof(argv[4], nullptr);
    setView(frame, argv[3]);
    if (!writePpm(out, scene.drawFrame(frame))) {
        std::fprintf(stderr, "scene_shot: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

// The scene drawing: camera, pins, collision spheres, pin shadows, ball, shine, shadows, lane.
#include "render/scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <memory>

#include "math/gl_rotate_quat.h"
#include "model/uploaded_scene.h"
#include "render/scene_gl.h"
#include "sim/lane_geometry.h"

namespace {

using UploadedModels = SceneSlots<GlModel>;

// A pin model's origin is 7.5 above its base; it tips about the base.
constexpr float kPinPivotBelowOrigin = lane::kPinStandingHeight;
// The camera: 75 back along the lane and 1 up, looking at the lane's origin across from the ball.
constexpr double kEyeHeight = 1.0;
constexpr double kEyeDistance = 75.0;
// The shine is made for the start-up pitch; on the lane it turns back by any other pitch.
constexpr float kShinePitch = 45.0f;
constexpr float kShineTurnPerX = 0.5f;
constexpr double kBallRadius = static_cast<double>(lane::kBallRadius);
constexpr float kGutterShadowX = lane::kGutterCentre;
// Held for the pin deck, the camera goes no further aside than a ball on the lane can.
constexpr float kHeldCameraLimitX = lane::kLaneHalfWidth - lane::kBallRadius;
// The lane's surface is drawn a little below the shadows, which lie at height 0.
constexpr float kLaneDrop = -0.1f;

// Every model leaves texturing as the scene's GL state has it.
void drawModel(const std::unique_ptr<GlModel>& model) {
    if (model) model->draw(kSceneTexturing);
}

void drawShine(const std::unique_ptr<GlModel>& shine) {
    if (shine) shine->drawAdditive(kSceneTexturing);
}

// Turns by q about the point 7.5 below the current origin: a pin tipping about its base.
void turnAboutBase(const Quaternion& q) {
    glTranslatef(0.0f, -kPinPivotBelowOrigin, 0.0f);
    glRotateQuat(q);
    glTranslatef(0.0f, kPinPivotBelowOrigin, 0.0f);
}

void drawPins(const World& world, const UploadedModels& models) {
    for (const PinState& pin : world.pins) {
        if (pin.active != flag::kOn) continue;
        glPushMatrix();
        glTranslatef(0.0f, static_cast<float>(static_cast<double>(pin.lift) + pin.drop + pin.y),
                     0.0f);
        glTranslatef(pin.x, 0.0f, pin.z);
        turnAboutBase(pin.orientation);
        glRotatef(static_cast<float>(pin.yaw), 0.0f, 1.0f, 0.0f);
        drawModel(models.pin);
        glPopMatrix();
    }
}

void drawCollisionSpheres(const World& world, const UploadedModels& models) {
    for (const PinState& pin : world.pins) {
        if (pin.active != flag::kOn) continue;
        glPushMatrix();
        glTranslatef(pin.x, pin.drop, pin.z);  // sphere heights already include the lift
        for (int k = 0; k < kSpheresPerPin; ++k) {
            const Quaternion& centre = pin.sphere[k];
            glPushMatrix();
            glTranslatef(static_cast<float>(centre.x), static_cast<float>(centre.y),
                         static_cast<float>(centre.z));
            drawModel(k < 2 ? models.collisionSphere : models.collisionSphereSmall);
            glPopMatrix();
        }
        glPopMatrix();
    }
}

// Each pin's silhouette, tipped like the pin and flattened onto the level of its drop.
void drawPinShadows(const World& world, const UploadedModels& models) {
    for (const PinState& pin : world.pins) {
        if (pin.active != flag::kOn) continue;
        glPushMatrix();
        glTranslatef(pin.x, pin.drop, pin.z);
        glScalef(1.0f, 0.0f, 1.0f);
        turnAboutBase(pin.orientation);
        drawModel(models.pinShadow);
        glPopMatrix();
    }
}

void drawBallOnLane(const BallState& b, float pitch, const UploadedModels& models) {
    glPushMatrix();
    glTranslatef(b.x, b.y, b.z);
    glPushMatrix();
    glRotateQuat(b.orientation);
    drawModel(models.ball);
    glPopMatrix();
    glPushMatrix();
    glRotatef(kShinePitch - pitch, 1.0f, 0.0f, 0.0f);
    glRotatef(b.x * kShineTurnPerX, 0.0f, 0.0f, 1.0f);
    drawShine(models.ballShine);
    glPopMatrix();
    glTranslatef(0.0f, static_cast<float>(-kBallRadius), 0.0f);
    drawModel(models.ballShadow);
    glPopMatrix();
}

// The gutter path's entry for a tilt: its integer part. The step keeps the tilt within 0..89;
// whatever it holds, the table is never read outside (nor a NaN converted).
int gutterStage(float tilt) {
    if (!(tilt >= 0.0f)) return 0;
    if (tilt >= kGutterPathStages - 1) return kGutterPathStages - 1;
    return static_cast<int>(tilt);
}

// The ball sinking into gutter 1 (+x) or 2 (-x) along the gutter path; its shadow lies on
// that gutter's floor.
void drawBallInGutter(const BallState& b, const GutterPathTable& gutterPath,
                      const UploadedModels& models) {
    const Quaternion& e = gutterPath.entry[gutterStage(b.gutterTilt)];
    const double x = b.gutter == gutter::kPlusX ? b.x - e.x : b.x + e.x;
    glPushMatrix();
    glTranslatef(static_cast<float>(x), static_cast<float>(b.y + e.y - kBallRadius), b.z);
    glPushMatrix();
    glRotateQuat(b.orientation);
    drawModel(models.ball);
    glPopMatrix();
    glRotatef(b.x, 0.0f, 0.0f, 1.0f);
    drawShine(models.ballShine);
    glPopMatrix();
    glPushMatrix();
    glTranslatef(b.gutter == gutter::kPlusX ? kGutterShadowX : -kGutterShadowX,
                 static_cast<float>(b.y - kBallRadius), b.z);
    drawModel(models.gutterShadow);
    glPopMatrix();
}

// Across the lane the camera stays level with the ball; held, it stops at the lane's edges.
float cameraX(const FrameView& frame) {
    const float x = frame.world.ball.x;
    if (!frame.holdPinDeckInView) return x;
    return std::clamp(x, -kHeldCameraLimitX, kHeldCameraLimitX);
}

}  // namespace

void drawScene(const FrameView& frame, const UploadedScene& scene) {
    const UploadedModels& models = scene.models;
    const BallState& b = frame.world.ball;
    const float pitch = frame.cameraPitch;

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    const float eyeX = cameraX(frame);
    gluLookAt(eyeX, kEyeHeight, kEyeDistance, eyeX, 0.0, 0.0, 0.0, 1.0, 0.0);
    glRotatef(pitch, 1.0f, 0.0f, 0.0f);

    drawPins(frame.world, models);
    if (frame.showCollisionSpheres) drawCollisionSpheres(frame.world, models);
    drawPinShadows(frame.world, models);
    if (b.live == flag::kOn) {
        if (b.gutter == gutter::kNone)
            drawBallOnLane(b, pitch, models);
        else if (frame.gutterPath != nullptr)
            drawBallInGutter(b, *frame.gutterPath, models);
    }
    glTranslatef(0.0f, kLaneDrop, 0.0f);
    drawModel(models.lane);
}

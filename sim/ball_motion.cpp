// The ball's motion within one step: damping, advance, spin and the limits of the lane and pit.
#include "sim/ball_motion.h"

#include "sim/world.h"

namespace {

constexpr float kMaxLateralSpeed = 0.4f;
constexpr float kLateralDamping = 0.995f;
constexpr float kAlongDamping = 0.9999f;
constexpr float kMovePerVelocity = 0.25f;  // the ball moves a quarter of its velocity per step
constexpr float kSpinPerVelocity = 3.0f;   // degrees per step per unit of velocity
constexpr float kGutterLine = 21.0f;       // gutters beyond x +-21
constexpr float kLaneEnd = -21.0f;
constexpr float kGutterTiltStep = 0.5f;
constexpr float kGutterTiltMax = 89.0f;  // the last entry of the gutter path
constexpr float kBallRadius = 4.0f;
constexpr float kBackWall = -36.0f;
constexpr float kRestAgainstBackWall = -32.0f;  // back wall plus the radius
constexpr float kBackWallRebound = -0.25f;
constexpr float kDropGrowth = 0.0003f;
constexpr float kDropSpeedMax = 0.05f;
constexpr float kPitFloor = -10.0f;  // centre height of a ball lying in the pit
constexpr float kPitSide = 25.0f;
constexpr float kPitDrift = 0.001f;  // vx falls by this per step, carrying the ball to +x
constexpr float kPitDriftMax = 0.1f;
constexpr float kPitSideDamping = 0.99f;

void keepOutOfGutters() {
    if (ball.x > kGutterLine) {
        ball.x = kGutterLine;
        ball.gutter = 1;
    }
    if (ball.x < -kGutterLine) {
        ball.x = -kGutterLine;
        ball.gutter = 2;
    }
}

void stopAtBackWall() {
    ball.vz = static_cast<float>(static_cast<double>(ball.vz) * kBackWallRebound);
    ball.z = kRestAgainstBackWall;
    ball.atBackWall = 1;
}

void dropIntoPit() {
    ball.y = static_cast<float>(static_cast<double>(ball.y) - ball.dropSpeed);
    ball.dropSpeed = static_cast<float>(static_cast<double>(ball.dropSpeed) + kDropGrowth);
    if (ball.dropSpeed > kDropSpeedMax) ball.dropSpeed = kDropSpeedMax;
    if (ball.y < kPitFloor) {
        ball.y = kPitFloor;
        ball.phase = 2;
    }
}

void rollInPit() {
    if (ball.x < kPitSide) {
        ball.vx = static_cast<float>(static_cast<double>(ball.vx) - kPitDrift);
        if (ball.vx > kPitDriftMax) ball.vx = kPitDriftMax;
    } else {
        ball.vx = static_cast<float>(static_cast<double>(ball.vx) * kPitSideDamping);
        ball.vz = static_cast<float>(static_cast<double>(ball.vz) * kPitSideDamping);
        ball.x = kPitSide;
    }
}

}  // namespace

void dampBall() {
    if (ball.vx < -kMaxLateralSpeed) ball.vx = -kMaxLateralSpeed;
    if (ball.vx > kMaxLateralSpeed) ball.vx = kMaxLateralSpeed;
    ball.vx = static_cast<float>(static_cast<double>(ball.vx) * kLateralDamping);
    ball.vz = static_cast<float>(static_cast<double>(ball.vz) * kAlongDamping);
}

void advanceBall() {
    if (ball.gutter != 0 && ball.atBackWall == 0) {
        // In a gutter the ball sinks along the gutter path instead of moving across.
        ball.gutterTilt =
            static_cast<float>(static_cast<double>(ball.gutterTilt) + kGutterTiltStep);
        if (ball.gutterTilt > kGutterTiltMax) ball.gutterTilt = kGutterTiltMax;
    } else {
        ball.x = static_cast<float>(ball.x - static_cast<double>(ball.vx) * kMovePerVelocity);
    }
    if (ball.atBackWall == 0)
        ball.z = static_cast<float>(ball.z - static_cast<double>(ball.vz) * kMovePerVelocity);
}

void spinBall() {
    // The angles are float parameters: each is rounded once, when passed.
    const float aboutX = static_cast<float>(-static_cast<double>(kSpinPerVelocity) * ball.vz);
    const float aboutZ = static_cast<float>(static_cast<double>(kSpinPerVelocity) * ball.vx);
    quatRotateEuler(ball.orientation, aboutX, 0.0f, aboutZ);
}

void limitBall() {
    if (ball.phase == 0) keepOutOfGutters();
    if (ball.z < kLaneEnd) ball.phase = 1;
    if (static_cast<double>(ball.z) - kBallRadius < kBackWall) stopAtBackWall();
    // In the pit the lane-end test sets phase 1 again every step; dropping returns it to 2.
    if (ball.phase == 1) dropIntoPit();
    if (ball.phase == 2) rollInPit();
}

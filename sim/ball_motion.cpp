// The ball's motion within one step: damping, advance, spin and the limits of the lane and pit.
#include "sim/ball_motion.h"

#include "sim/lane_geometry.h"
#include "sim/world.h"

namespace {

constexpr float kMaxLateralSpeed = 0.4f;
constexpr float kLateralDamping = 0.995f;
constexpr float kAlongDamping = 0.9999f;
constexpr float kMovePerVelocity = 0.25f;  // the ball moves a quarter of its velocity per step
constexpr float kSpinPerVelocity = 3.0f;   // degrees per step per unit of velocity
constexpr float kGutterTiltStep = 0.5f;
constexpr float kGutterTiltMax = kGutterPathStages - 1;  // the last entry of the gutter path
constexpr float kBackWallRebound = -0.25f;
constexpr float kDropGrowth = 0.0003f;
constexpr float kDropSpeedMax = 0.05f;
constexpr float kPitDrift = 0.001f;  // vx falls by this per step, carrying the ball to +x
constexpr float kPitDriftMax = 0.1f;
constexpr float kPitSideDamping = 0.99f;

void keepOutOfGutters(BallState& ball) {
    if (ball.x > lane::kLaneHalfWidth) {
        ball.x = lane::kLaneHalfWidth;
        ball.gutter = gutter::kPlusX;
    }
    if (ball.x < -lane::kLaneHalfWidth) {
        ball.x = -lane::kLaneHalfWidth;
        ball.gutter = gutter::kMinusX;
    }
}

void stopAtBackWall(BallState& ball) {
    ball.vz = static_cast<float>(static_cast<double>(ball.vz) * kBackWallRebound);
    ball.z = lane::kBallAgainstBackWall;
    ball.atBackWall = flag::kOn;
}

void dropIntoPit(BallState& ball) {
    ball.y = static_cast<float>(static_cast<double>(ball.y) - ball.dropSpeed);
    ball.dropSpeed = static_cast<float>(static_cast<double>(ball.dropSpeed) + kDropGrowth);
    if (ball.dropSpeed > kDropSpeedMax) ball.dropSpeed = kDropSpeedMax;
    if (ball.y < lane::kBallCentreInPit) {
        ball.y = lane::kBallCentreInPit;
        ball.phase = phase::kInPit;
    }
}

void rollInPit(BallState& ball) {
    if (ball.x < lane::kBallRestInPitX) {
        ball.vx = static_cast<float>(static_cast<double>(ball.vx) - kPitDrift);
        if (ball.vx > kPitDriftMax) ball.vx = kPitDriftMax;
    } else {
        ball.vx = static_cast<float>(static_cast<double>(ball.vx) * kPitSideDamping);
        ball.vz = static_cast<float>(static_cast<double>(ball.vz) * kPitSideDamping);
        ball.x = lane::kBallRestInPitX;
    }
}

}  // namespace

void dampBall(BallState& ball) {
    if (ball.vx < -kMaxLateralSpeed) ball.vx = -kMaxLateralSpeed;
    if (ball.vx > kMaxLateralSpeed) ball.vx = kMaxLateralSpeed;
    ball.vx = static_cast<float>(static_cast<double>(ball.vx) * kLateralDamping);
    ball.vz = static_cast<float>(static_cast<double>(ball.vz) * kAlongDamping);
}

void advanceBall(BallState& ball) {
    if (ball.gutter != gutter::kNone && ball.atBackWall == flag::kOff) {
        // In a gutter the ball sinks along the gutter path instead of moving across.
        ball.gutterTilt =
            static_cast<float>(static_cast<double>(ball.gutterTilt) + kGutterTiltStep);
        if (ball.gutterTilt > kGutterTiltMax) ball.gutterTilt = kGutterTiltMax;
    } else {
        ball.x = static_cast<float>(ball.x - static_cast<double>(ball.vx) * kMovePerVelocity);
    }
    if (ball.atBackWall == flag::kOff)
        ball.z = static_cast<float>(ball.z - static_cast<double>(ball.vz) * kMovePerVelocity);
}

void spinBall(BallState& ball) {
    // The angles are float parameters: each is rounded once, when passed.
    const float aboutX = static_cast<float>(-static_cast<double>(kSpinPerVelocity) * ball.vz);
    const float aboutZ = static_cast<float>(static_cast<double>(kSpinPerVelocity) * ball.vx);
    quatRotateEuler(ball.orientation, aboutX, 0.0f, aboutZ);
}

void limitBall(BallState& ball) {
    if (ball.phase == phase::kOnLane) keepOutOfGutters(ball);
    if (ball.z < lane::kLaneEnd) ball.phase = phase::kDropping;
    if (static_cast<double>(ball.z) - lane::kBallRadius < lane::kBackWall) stopAtBackWall(ball);
    // In the pit the lane-end test sets kDropping again every step; dropping returns it to
    // kInPit.
    if (ball.phase == phase::kDropping) dropIntoPit(ball);
    if (ball.phase == phase::kInPit) rollInPit(ball);
}

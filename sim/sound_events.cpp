// The sounds that show in the change of the world over one step.
#include "sim/sound_events.h"

#include <cmath>

#include "sim/lane_geometry.h"

namespace {

constexpr float kLying = 90.0f;
constexpr double kMovePerVelocity = 0.25;  // as the ball's advance: distance per step

template <typename Pin>
float largerTilt(const Pin& p) {
    const float x = std::fabs(p.tiltX), z = std::fabs(p.tiltZ);
    return x > z ? x : z;
}

template <typename Pin>
float largerTiltRate(const Pin& p) {
    const float x = std::fabs(p.tiltRateX), z = std::fabs(p.tiltRateZ);
    return x > z ? x : z;
}

void hearBall(const HeardBefore::Ball& before, const BallState& after, SoundEvents& heard) {
    if (after.live == flag::kOn && after.phase == phase::kOnLane) {
        const double speed =
            (std::fabs(static_cast<double>(after.vx)) + std::fabs(static_cast<double>(after.vz))) *
            kMovePerVelocity;
        const bool inGutter = after.gutter != gutter::kNone;
        // A gutter ball is held at the lane's edge; it is heard in its channel.
        const float x = !inGutter                        ? after.x
                        : after.gutter == gutter::kPlusX ? lane::kGutterCentre
                                                         : -lane::kGutterCentre;
        heard.add(SoundKind::kRoll, static_cast<float>(speed), x, -1, -1,
                  inGutter ? RollSurface::kGutter : RollSurface::kLane);
    }
    if (before.atBackWall == flag::kOff && after.atBackWall == flag::kOn)
        heard.add(SoundKind::kBackWall, std::fabs(before.vz), after.x);
    if (before.phase != phase::kInPit && after.phase == phase::kInPit)
        heard.add(SoundKind::kBallIntoPit, before.dropSpeed, after.x);
}

// The step's slide across, redone from the pin before it: past a side wall, it bounced.
bool bouncedOffSideWall(const HeardBefore::Pin& before) {
    if (before.vx == 0.0f) return false;
    const float x = static_cast<float>(before.x + static_cast<double>(before.vx));
    return x < -lane::kSideWall || x > lane::kSideWall;
}

void hearPin(const HeardBefore::Pin& before, const PinState& after, int index, SoundEvents& heard) {
    if (bouncedOffSideWall(before))
        heard.add(SoundKind::kPinToWall, std::fabs(before.vx), after.x, index);
    if (before.offDeck == off_deck::kDropping && after.offDeck == off_deck::kGone) {
        heard.add(SoundKind::kPinIntoPit, before.dropSpeed, after.x, index);
        return;
    }
    // Lying after is rare, and decides it for most pins.
    if (after.active == flag::kOn && largerTilt(after) == kLying && largerTilt(before) < kLying)
        heard.add(SoundKind::kPinToDeck, largerTiltRate(before), after.x, index);
}

}  // namespace

HeardBefore heardBefore(const World& world) {
    HeardBefore before;
    const BallState& ball = world.ball;
    before.ball = {ball.vz, ball.dropSpeed, ball.phase, ball.atBackWall};
    for (int j = 0; j < kPinCount; ++j) {
        const PinState& p = world.pins[j];
        before.pins[j] = {p.x,     p.vx,        p.dropSpeed, p.tiltX,
                          p.tiltZ, p.tiltRateX, p.tiltRateZ, p.offDeck};
    }
    return before;
}

void hearChanges(const HeardBefore& before, const World& after, SoundEvents& heard) {
    hearBall(before.ball, after.ball, heard);
    for (int j = 0; j < kPinCount; ++j) hearPin(before.pins[j], after.pins[j], j, heard);
}

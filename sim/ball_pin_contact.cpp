// The ball striking the pins: sphere overlap, the deepest sphere, and the contact's response.
#include <cmath>

#include "sim/contacts.h"
#include "sim/lane_geometry.h"
#include "sim/world.h"

namespace {

// A contact with spheres 2 and 3, the neck and the head, does not tip the pin.
constexpr float kRadius[kSpheresPerPin] = {lane::kBodySphereRadius, lane::kBodySphereRadius,
                                           lane::kHeadSphereRadius, lane::kHeadSphereRadius};
constexpr float kBallShareOfPush = 0.25f;
constexpr double kSpeedScale = 4.0 / 11.0;
constexpr float kLying = 90.0f;

bool deepest(float o, float a, float b, float c) { return o > 0.0f && o >= a && o >= b && o >= c; }

// Across the lane the pin and the ball part by the same amount; the ball takes a quarter of
// the pin's new lateral velocity, which turns it away from the pin.
void pushAcross(BallState& ball, PinState& p, float cx, float s, double ux) {
    if (p.x > ball.x) {
        const double push = s * std::fabs(static_cast<double>(cx) - ball.x);
        p.x = static_cast<float>(p.x + push);
        ball.x = static_cast<float>(ball.x - push);
    } else {
        const double push = s * std::fabs(static_cast<double>(ball.x) - cx);
        p.x = static_cast<float>(p.x - push);
        ball.x = static_cast<float>(ball.x + push);
    }
    p.vx = static_cast<float>(ux);
    ball.vx = static_cast<float>(ball.vx + kBallShareOfPush * static_cast<double>(p.vx));
}

// Along the lane only the pin moves.
void pushAlong(const BallState& ball, PinState& p, float cz, float s, double uz) {
    if (p.z > ball.z)
        p.z = static_cast<float>(p.z + s * std::fabs(static_cast<double>(cz) - ball.z));
    else
        p.z = static_cast<float>(p.z - s * std::fabs(static_cast<double>(ball.z) - cz));
    p.vz = static_cast<float>(uz);
}

}  // namespace

double sphereOverlap(float ax, float ay, float az, float ar, float bx, float by, float bz,
                     float br) {
    const double dx = static_cast<double>(ax) - bx;
    const double dy = static_cast<double>(ay) - by;
    const double dz = static_cast<double>(az) - bz;
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double reach = static_cast<double>(ar) + br;
    return d < reach ? reach - d : 0.0;
}

int deepestSphere(float o0, float o1, float o2, float o3) {
    if (deepest(o0, o1, o2, o3)) return 1;
    if (deepest(o1, o0, o2, o3)) return 2;
    if (deepest(o2, o0, o1, o3)) return 3;
    if (deepest(o3, o0, o1, o2)) return 4;
    return 0;
}

double applyBallPinContact(BallState& ball, PinState& p, float cx, float cy, float cz, float r,
                           double speed) {
    const double o = sphereOverlap(ball.x, ball.y, ball.z, lane::kBallRadius, cx, cy, cz, r);
    if (o == 0.0) return 0.0;
    // The sum of the radii stands in for the distance between the centres.
    const float s = static_cast<float>(o / (static_cast<double>(r) + lane::kBallRadius));
    const double dx = static_cast<double>(p.x) - ball.x;
    const double dz = static_cast<double>(p.z) - ball.z;
    const double m = std::fabs(dx) > std::fabs(dz) ? std::fabs(dx) : std::fabs(dz);
    // The pin's new velocity points away from the ball; its larger component is `speed`.
    // A coincident pin (m 0) is answered on neither axis, so no direction is needed.
    if (p.x != ball.x) pushAcross(ball, p, cx, s, static_cast<float>(dx / m * speed));
    if (p.z != ball.z) pushAlong(ball, p, cz, s, static_cast<float>(dz / m * speed));
    const bool lying = std::fabs(p.tiltX) == kLying || std::fabs(p.tiltZ) == kLying;
    if (!lying && r != lane::kHeadSphereRadius) {
        p.tiltRateX = static_cast<float>(static_cast<double>(p.tiltRateX) - p.vz);
        p.tiltRateZ = static_cast<float>(static_cast<double>(p.tiltRateZ) + p.vx);
    }
    return o;
}

void strikePinsWithBall(World& world, SoundEvents* heard) {
    BallState& ball = world.ball;
    // Taken once, before any contact of this step deflects the ball.
    const double speed =
        (std::fabs(static_cast<double>(ball.vx)) + std::fabs(static_cast<double>(ball.vz))) *
        kSpeedScale;
    if (ball.live != flag::kOn) return;
    // A ball in a gutter runs in its channel (drawn along the gutter path), out of reach of
    // every pin; only its x is held at the lane's edge, where its sphere would still overlap
    // the corner pin's at x +-18 and knock that pin over from across the gutter's rim.
    if (ball.gutter != gutter::kNone) return;
    for (int j = 0; j < kPinCount; ++j) {
        const PinState& p = world.pins[j];
        if (p.active != flag::kOn) continue;
        float cx[kSpheresPerPin], cy[kSpheresPerPin], cz[kSpheresPerPin], o[kSpheresPerPin];
        for (int k = 0; k < kSpheresPerPin; ++k) {
            cx[k] = static_cast<float>(p.x + p.sphere[k].x);
            cy[k] = static_cast<float>(p.sphere[k].y);
            cz[k] = static_cast<float>(p.z + p.sphere[k].z);
            o[k] = static_cast<float>(sphereOverlap(ball.x, ball.y, ball.z, lane::kBallRadius,
                                                    cx[k], cy[k], cz[k], kRadius[k]));
        }
        const int n = deepestSphere(o[0], o[1], o[2], o[3]);
        if (n > 0 &&
            applyBallPinContact(ball, world.pins[j], cx[n - 1], cy[n - 1], cz[n - 1],
                                kRadius[n - 1], speed) > 0.0 &&
            heard != nullptr)
            heard->add(SoundKind::kBallPin, static_cast<float>(speed), world.pins[j].x, j);
    }
}

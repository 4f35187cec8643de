// Deliveries: their ranges, the released ball, and a delivery run to the pins.
#include "sim/delivery.h"

#include <cmath>
#include <cstdio>

#include "math/exact_trig.h"
#include "math/float_rules.h"
#include "sim/oil_wear.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerSecondPerRpm = 2.0 * kPi / 60.0;
constexpr double kRadiansPerDegree = kPi / 180.0;
// The slowest delivery (5 mph, sent across the lane with side spin, then down a gutter)
// reaches the entry line in under 14 s; a bound all the same, a minute of steps.
constexpr int kMostSteps = 60'000;

// "NAME VALUE is outside FROM..TO", or "" when within (a NaN is outside).
std::string rangeFault(const char* name, double value, double from, double to) {
    if (value >= from && value <= to) return "";
    char text[96];
    std::snprintf(text, sizeof text, "%s %g is outside %g..%g", name, value, from, to);
    return text;
}

}  // namespace

std::string deliveryFault(const Delivery& d) {
    for (const std::string& fault :
         {rangeFault("stance board", d.stanceBoard, 1, full_lane::kBoards),
          rangeFault("target board", d.targetBoard, 1, full_lane::kBoards),
          rangeFault("speed (mph)", d.mph, 5, 25), rangeFault("rev rate (rpm)", d.rpm, 0, 600),
          rangeFault("axis rotation (degrees)", d.axisDeg, 0, 90)})
        if (!fault.empty()) return fault;
    if (d.hand != full_lane::Hand::kRight && d.hand != full_lane::Hand::kLeft)
        return "the hand is neither right nor left";
    return "";
}

LaneBall releaseBall(const Delivery& d) {
    LaneBall ball{};
    ball.x = full_lane::boardX(d.stanceBoard);
    ball.z = full_lane::kFoulLineZ;
    const double dx = full_lane::boardX(d.targetBoard) - ball.x;
    const double dz = full_lane::kArrowsZ - full_lane::kFoulLineZ;
    const double length = std::sqrt(dx * dx + dz * dz);
    const double ux = dx / length, uz = dz / length;  // the initial line
    const double speed = d.mph * lane_ball::kInchesPerSecondPerMph;
    ball.vx = speed * ux;
    ball.vz = speed * uz;
    double sinAxis, cosAxis;
    exactSinCos(d.axisDeg * kRadiansPerDegree, sinAxis, cosAxis);
    const double spin = d.rpm * kRadiansPerSecondPerRpm;
    const double side = d.hand == full_lane::Hand::kRight ? -1.0 : 1.0;
    // Rolling along (ux, uz) turns about (uz, 0, -ux); the side spin's axis is +-(ux, 0, uz).
    ball.wx = spin * (cosAxis * uz + sinAxis * side * ux);
    ball.wy = 0.0;
    ball.wz = spin * (-cosAxis * ux + sinAxis * side * uz);
    ball.carried = 0.0;
    ball.cell = static_cast<int16_t>(oilCellAt(ball.x, ball.z));
    ball.phase = lane_phase::kSliding;
    return ball;
}

LaneTrack bowl(const Delivery& delivery, Oil& oil) {
    LaneBall ball = releaseBall(delivery);
    LaneTrack track = startTrack(delivery.hand, ball);
    for (int step = 0; step < kMostSteps && ball.z > full_lane::kEntryZ; ++step) {
        stepLaneBall(ball, oil, &track);
        wearOil(oil, ball);
    }
    return track;
}

std::string deliveryTrackLine(int ball, const Delivery& delivery, const LaneTrack& track) {
    return trackLine(ball, delivery.mph, delivery.rpm, delivery.axisDeg, trackFigures(track));
}

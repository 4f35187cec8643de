// Measuring a delivery's track from its steps, and its report line.
#include "sim/lane_track.h"

#include <cmath>
#include <cstdio>

#include "math/exact_trig.h"

namespace {

using full_lane::kEntryZ;

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

// +1 where board 1 lies (+x) for a right-hander, -1 for a left-hander's board 39.
double handSide(full_lane::Hand hand) { return hand == full_lane::Hand::kRight ? 1.0 : -1.0; }

void considerBreakpoint(LaneTrack& track, double x, double z) {
    const double side = handSide(track.hand);
    if (side * x > side * track.breakX) {
        track.breakX = x;
        track.breakZ = z;
    }
}

// The path's farthest point toward the hand's side within the first `share` of the step: its
// end there, or the turn where the velocity across the lane changes sign. Across the lane the
// velocity falls linearly while the ball slides, so the turn lies half its time's run out.
void noteBreakpoint(LaneTrack& track, const LaneBall& b, const LaneBall& a, double share) {
    considerBreakpoint(track, b.x + share * (a.x - b.x), b.z + share * (a.z - b.z));
    const double side = handSide(track.hand);
    const double out = side * b.vx, back = side * a.vx;
    if (out <= 0.0 || back > 0.0) return;
    const double turn = out / (out - back);  // the share of the step before it turns
    if (turn > share) return;
    considerBreakpoint(track, b.x + 0.5 * b.vx * turn * lane_ball::kStepSeconds,
                       b.z + turn * (a.z - b.z));
}

void noteEntry(LaneTrack& track, const LaneBall& b, const LaneBall& a, double share) {
    track.entered = true;
    track.entryX = b.x + share * (a.x - b.x);
    track.entryVx = b.vx + share * (a.vx - b.vx);
    track.entryVz = b.vz + share * (a.vz - b.vz);
}

// " KEY VALUE" with the value to two decimals ("0.00" for a value that rounds to -0.00), or
// " KEY none".
std::string figure(const char* key, bool known, double value) {
    if (!known) return std::string(" ") + key + " none";
    char number[32];
    std::snprintf(number, sizeof number, "%.2f", value);
    const std::string text = number;
    return std::string(" ") + key + " " + (text == "-0.00" ? "0.00" : text);
}

}  // namespace

LaneTrack startTrack(full_lane::Hand hand, const LaneBall& released) {
    LaneTrack track{};
    track.hand = hand;
    track.breakX = released.x;
    track.breakZ = released.z;
    return track;
}

void noteTrackStep(LaneTrack& track, const LaneBall& before, const LaneBall& after,
                   bool beganRolling, double rollZ) {
    if (track.entered || track.gutter) return;
    if (after.phase == lane_phase::kGutter) {
        track.gutter = true;
        return;
    }
    const bool crosses = after.z <= kEntryZ;
    const double share = crosses ? (before.z - kEntryZ) / (before.z - after.z) : 1.0;
    if (beganRolling && rollZ > kEntryZ) {
        track.rolled = true;
        track.rollZ = rollZ;
    }
    noteBreakpoint(track, before, after, share);
    if (crosses) noteEntry(track, before, after, share);
}

TrackFigures trackFigures(const LaneTrack& track) {
    TrackFigures f{};
    f.rolled = track.rolled;
    f.rollFt = track.rolled ? full_lane::feetFromFoulLine(track.rollZ) : 0.0;
    f.breakpointBoard = full_lane::boardAt(track.breakX);
    f.breakpointFt = full_lane::feetFromFoulLine(track.breakZ);
    f.entered = track.entered;
    if (!track.entered) return f;
    const double speed = std::sqrt(track.entryVx * track.entryVx + track.entryVz * track.entryVz);
    f.entryBoard = full_lane::boardAt(track.entryX);
    const double along = speed > 0.0 ? -track.entryVz / speed : 1.0;
    const double angle = exactAcos(along < 1.0 ? along : 1.0) * kDegreesPerRadian;
    f.entryDeg = handSide(track.hand) * track.entryVx <= 0.0 ? angle : -angle;
    f.pinsMph = speed / lane_ball::kInchesPerSecondPerMph;
    return f;
}

std::string trackLine(int ball, double releaseMph, int revs, double axisDeg,
                      const TrackFigures& f) {
    char head[96];
    std::snprintf(head, sizeof head, "track ball %d release_mph %.2f revs %d axis %.2f", ball,
                  releaseMph, revs, axisDeg);
    return head + figure("roll_ft", f.rolled, f.rollFt) +
           figure("breakpoint_board", true, f.breakpointBoard) +
           figure("breakpoint_ft", true, f.breakpointFt) +
           figure("entry_board", f.entered, f.entryBoard) +
           figure("entry_deg", f.entered, f.entryDeg) + figure("pins_mph", f.entered, f.pinsMph);
}

// The track of a delivery, measured from its steps: where the ball began to roll, its
// breakpoint, and how it meets the pins; and the one line that reports it.
#pragma once

#include <string>

#include "sim/full_lane.h"
#include "sim/lane_ball.h"

// What the steps have shown so far; stepLaneBall adds each step. Measured up to the entry
// line (full_lane::kEntryZ, 59 ft), on the lane.
struct LaneTrack {
    full_lane::Hand hand;  // the breakpoint lies toward board 1 for a right-hander, 39 for a left
    bool rolled;           // it began to roll before the entry line, at rollZ
    double rollZ;
    double breakX;  // the point of the path farthest toward the hand's side so far
    double breakZ;
    bool entered;  // its centre crossed the entry line, at entryX with velocity (entryVx, entryVz)
    double entryX;
    double entryVx;
    double entryVz;
    bool gutter;  // it dropped into a gutter before the entry line
};

// A track begun at the ball's release.
LaneTrack startTrack(full_lane::Hand hand, const LaneBall& released);

// Takes in one step: the ball before and after it and, when it began to roll in this step, the
// z where it did.
void noteTrackStep(LaneTrack& track, const LaneBall& before, const LaneBall& after,
                   bool beganRolling, double rollZ);

// The track in the lane's own terms. Feet from the foul line, boards as full_lane numbers
// them, miles per hour.
struct TrackFigures {
    bool rolled;  // else no rollFt: the ball skidded to the pins
    double rollFt;
    double breakpointBoard;
    double breakpointFt;
    bool entered;  // else no entry figures: it went into a gutter (or has not arrived)
    double entryBoard;
    // [degrees] the velocity's angle to the lane's length at the entry line: positive toward
    // the higher boards for a right-hander (lower for a left-hander), into the pocket.
    double entryDeg;
    double pinsMph;
};
TrackFigures trackFigures(const LaneTrack& track);

// "track ball 1 release_mph 17.00 revs 300 axis 45.00 roll_ft 48.61 breakpoint_board 7.92
// breakpoint_ft 41.20 entry_board 17.60 entry_deg 5.10 pins_mph 14.02" on one line, no newline:
// numbers to two decimals, `none` for a figure the track does not have.
std::string trackLine(int ball, double releaseMph, int revs, double axisDeg,
                      const TrackFigures& figures);

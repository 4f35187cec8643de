// A delivery on the full lane: the five values a bowler chooses and the hand, the ball they
// release, and a whole delivery run to the pins.
#pragma once

#include <string>

#include "sim/full_lane.h"
#include "sim/lane_ball.h"
#include "sim/lane_track.h"
#include "sim/oil.h"

struct Delivery {
    double stanceBoard;  // 1..39: where the ball is laid down at the foul line
    double targetBoard;  // 1..39: the board it crosses at the arrows, along its initial line
    double mph;          // 5..25: speed at release
    int rpm;             // 0..600: revolutions per minute, the spin's size
    // 0..90 degrees: 0 rolls end over end along the line, 90 spins about the line itself
    double axisDeg;
    full_lane::Hand hand;
};

// Why the delivery cannot be bowled (a value outside its range), or "" when it can.
std::string deliveryFault(const Delivery& delivery);

// The ball at release: centre over the stance board on the foul line, moving along the line to
// the target at the arrows, spinning at rpm about cos(axis) times the axis it would roll
// about along that line plus sin(axis) times the line itself, pointing back up the line for a
// right-hander (whose side spin hooks toward the higher boards) and along it for a left-hander.
LaneBall releaseBall(const Delivery& delivery);

// The whole delivery from release until the ball's centre crosses the entry line (or it runs
// down a gutter past it), with its wear left on `oil` after each step. Returns its track.
LaneTrack bowl(const Delivery& delivery, Oil& oil);

// trackLine for the delivery, as ball number `ball`.
std::string deliveryTrackLine(int ball, const Delivery& delivery, const LaneTrack& track);

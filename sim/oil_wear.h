// The oil wears: each ball lifts a share of the oil from the cells it runs over, keeps part of
// it on its surface and lays part of that down further along (carrydown). A lane played for a
// game hooks earlier where the balls have gone and later past the pattern's end.
#pragma once

#include "sim/lane_ball.h"
#include "sim/oil.h"

namespace oil_wear {
// [share] of a cell's oil that one ball lifts as it runs over the cell. Twenty balls down one
// path of the house shot leave two thirds of its oil at the foul line and four fifths in
// mid-pattern, where the carrydown puts some back.
constexpr double kLifted = 0.02;
// [share] of the lifted oil that stays on the ball's surface; the rest soaks into its cover
// and leaves the lane.
constexpr double kKept = 0.5;
// [share] of the oil on the ball laid down on each cell it leaves: past the pattern's end what
// it carries halves every 3 ft, and twenty balls lay 0.1 units on the first dry foot.
constexpr double kLaid = 0.2;
}  // namespace oil_wear

// Called after each step: when the ball has left the cell it was on (ball.cell), that cell
// gives up its lifted share to the ball and takes the ball's laid share. Worn only once left,
// a cell meets its ball again only where the breakpoint turns it back across a board within
// the same foot. In the gutter the ball touches no oil.
void wearOil(Oil& oil, LaneBall& ball);

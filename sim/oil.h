// The oil on the full lane: a grid of cells, one foot along by one board across, as one plain
// value that the game keeps, hashes, checkpoints and replays; and the friction it leaves.
//
// A cell holds units of oil: 0 is a dry board, 1 or more a fully oiled one. Row r covers
// r <= d < r + 1 feet from the foul line, column b - 1 board b (sim/full_lane.h). The lane past
// its 60 ft, beside it and behind the foul line holds none.
#pragma once

#include <vector>

#include "sim/world_hash.h"

constexpr int kOilRows = 60;
constexpr int kOilBoards = 39;

struct Oil {
    float units[kOilRows][kOilBoards];  // [foot from the foul line][board - 1]
};

// A rectangle of oil as a pattern lays it: feet from the foul line (fromFt <= d < toFt, within
// 0..60), boards fromBoard..toBoard inclusive (within 1..39), `units` over all of it.
struct OilBlock {
    double fromFt;
    double toFt;
    int fromBoard;
    int toBoard;
    double units;
};

// Kinetic friction between ball and lane: 0.20 on a dry board, less 0.16 per unit of oil up
// to 1 unit, so 0.04 fully oiled.
constexpr double kDryFriction = 0.20;
constexpr double kFrictionPerOil = 0.16;

// The blocks laid on a dry lane, adding where they overlap. A block that covers part of a
// cell's foot adds that share of its units.
Oil layOil(const std::vector<OilBlock>& blocks);
// The units under the lane point (x, z); 0 off the grid.
double oilAt(const Oil& oil, double x, double z);
// The row * kOilBoards + column of the cell under (x, z), or -1 off the grid.
int oilCellAt(double x, double z);
// The friction coefficient the ball meets at (x, z).
double frictionAt(const Oil& oil, double x, double z);
// The same oil with board b where board 40 - b was: the lane as a left-hander sees a
// right-hander's.
Oil mirrorOil(const Oil& oil);

// Every cell into `hash`, row by row, for a fingerprint of the game that goes on from it.
void addOil(FieldHash& hash, const Oil& oil);

// The full lane's measures: 60 ft from the foul line to the head pin, its 39 boards, the
// arrows and the dots, in the world's inches (sim/lane_geometry.h): x across the lane, +x on
// the right of a bowler facing the pins, z along it, the pins toward -z where they stand now.
#pragma once

#include <cstdint>

#include "sim/lane_geometry.h"

namespace full_lane {

constexpr double kInchesPerFoot = 12.0;
// [in] The foul line: 60 ft before the head pin at z 10.
constexpr double kFoulLineZ = 730.0;
constexpr double kLengthFeet = 60.0;
// [in] The arrows, 15 ft from the foul line: a delivery's target board is taken there.
constexpr double kArrowsZ = kFoulLineZ - 15.0 * kInchesPerFoot;
// [in] The dots, 7 ft from the foul line.
constexpr double kDotsZ = kFoulLineZ - 7.0 * kInchesPerFoot;
// [in] 59 ft from the foul line, where the ball meets the pins: a track's entry is taken there.
constexpr double kEntryZ = 22.0;

// Boards are numbered from the right-hand edge (x 21) for a right-hander, 1 to 39, whichever
// hand bowls; board 17.5, the pocket, lies between the 1 and 3 pins.
constexpr int kBoards = 39;
constexpr double kLaneHalfWidth = lane::kLaneHalfWidth;
constexpr double kBoardWidth = 2.0 * kLaneHalfWidth / kBoards;  // [in] 42/39

// The hand that bowls: a right-hander's side spin hooks toward the higher boards, a
// left-hander's toward the lower ones.
enum class Hand : int16_t { kRight, kLeft };

// x of board `board`'s centre; a fractional board lies between two.
inline double boardX(double board) { return kLaneHalfWidth - (board - 0.5) * kBoardWidth; }
// The board (fractional) under x: boardX's inverse.
inline double boardAt(double x) { return (kLaneHalfWidth - x) / kBoardWidth + 0.5; }
inline double feetFromFoulLine(double z) { return (kFoulLineZ - z) / kInchesPerFoot; }

}  // namespace full_lane

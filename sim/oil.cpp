// Laying, reading and mirroring the oil grid.
#include "sim/oil.h"

#include "math/float_rules.h"
#include "sim/full_lane.h"

namespace {

// The grid must match the lane at one row per foot and one column per board, or the clipping and
// indexing below lose their meaning.
static_assert(kOilRows == static_cast<int>(full_lane::kLengthFeet), "a row a foot");
static_assert(kOilBoards == full_lane::kBoards, "a column a board");

// For each foot row the block's [fromFt, toFt) is clipped to [row, row + 1), and the covered
// length scales its units. A block from 2.5 to 4 ft with 1 unit adds 0.5 to row 2 and 1.0 to row
// 3.
void layBlock(Oil& oil, const OilBlock& block) {
    for (int row = 0; row < kOilRows; ++row) {
        const double from = block.fromFt > row ? block.fromFt : row;
        const double to = block.toFt < row + 1 ? block.toFt : row + 1;
        if (to <= from) continue;
        const double units = block.units * (to - from);  // the share of this foot it covers
        for (int board = block.fromBoard; board <= block.toBoard; ++board) {
            float& cell = oil.units[row][board - 1];
            cell = static_cast<float>(cell + units);
        }
    }
}

}  // namespace

Oil layOil(const std::vector<OilBlock>& blocks) {
    Oil oil{};
    for (const OilBlock& block : blocks) layBlock(oil, block);
    return oil;
}

int oilCellAt(double x, double z) {
    const double feet = full_lane::feetFromFoulLine(z);
    const double boards = (full_lane::kLaneHalfWidth - x) / full_lane::kBoardWidth;
    // Written so that a NaN falls outside too.
    if (!(feet >= 0.0 && feet < kOilRows && boards >= 0.0 && boards < kOilBoards)) return -1;
    // The column counts from x = kLaneHalfWidth toward lower x. At 10.3 ft and 5.7 boards, the
    // index is 10 * 39 + 5 = 395.
    return static_cast<int>(feet) * kOilBoards + static_cast<int>(boards);
}

double oilAt(const Oil& oil, double x, double z) {
    const int cell = oilCellAt(x, z);
    return cell < 0 ? 0.0 : oil.units[cell / kOilBoards][cell % kOilBoards];
}

double frictionAt(const Oil& oil, double x, double z) {
    const double units = oilAt(oil, x, z);
    // Units are capped at 1, so 0.5 units gives 0.20 - 0.08 = 0.12.
    return kDryFriction - kFrictionPerOil * (units < 1.0 ? units : 1.0);
}

Oil mirrorOil(const Oil& oil) {
    // Every cell is written below, so no zero-initialisation is needed.
    Oil mirrored;
    for (int row = 0; row < kOilRows; ++row)
        for (int column = 0; column < kOilBoards; ++column)
            mirrored.units[row][kOilBoards - 1 - column] = oil.units[row][column];
    return mirrored;
}

void addOil(FieldHash& hash, const Oil& oil) {
    // Cells are added row-major, so changing the order changes the fingerprint.
    for (const auto& row : oil.units)
        for (float units : row) hash.add(units);
}

// Oil lifted off the lane and laid further down by the ball that runs over it.
#include "sim/oil_wear.h"

#include "math/float_rules.h"

namespace {

void wearCell(float& cell, double& carried) {
    const double lifted = oil_wear::kLifted * cell;
    const double laid = oil_wear::kLaid * carried;
    cell = static_cast<float>(cell - lifted + laid);
    carried = carried - laid + oil_wear::kKept * lifted;
}

}  // namespace

void wearOil(Oil& oil, LaneBall& ball) {
    const int under = ball.phase == lane_phase::kGutter ? -1 : oilCellAt(ball.x, ball.z);
    if (under == ball.cell) return;
    if (ball.cell >= 0)
        wearCell(oil.units[ball.cell / kOilBoards][ball.cell % kOilBoards], ball.carried);
    ball.cell = static_cast<int16_t>(under);
}

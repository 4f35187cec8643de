// The lane's geometry: the ball and the pins, the lane with its gutters, the pin deck and the
// pit. The simulation, the drawing, the asset tool and the tests all take these from here.
//
// Lengths in world units (about an inch): x across the lane, y up from the lane's surface, z
// along it, the pins toward negative z. Each constant has the width its simulation users
// compute in; a user that needs the other width converts at the use, which is exact for
// every value here.
#pragma once

namespace lane {

// --- The ball ------------------------------------------------------------------------------

// [units] The ball's radius, and the height of its centre on the lane. float; the drawing
// and the gutter path take it as a double.
constexpr float kBallRadius = 4.0f;
// [units] x and z of the spot where each ball is put to be thrown.
constexpr float kBallStartX = 10.0f;
constexpr float kBallStartZ = 20.0f;

// --- The lane and its gutters --------------------------------------------------------------

// [units] The boards span x -21..21; a ball beyond either edge is in that gutter.
constexpr float kLaneHalfWidth = 21.0f;
// [units] The gutters' axes lie at x +-25.5, where a gutter ball's shadow is drawn.
constexpr float kGutterCentre = 25.5f;
// [units] Past z -21 the ball leaves the lane and drops toward the pit.
constexpr float kLaneEnd = -21.0f;

// --- The pins ------------------------------------------------------------------------------

// [units] Height of a standing pin's model origin: midway up its 15, so 7.5 above its base.
constexpr float kPinStandingHeight = 7.5f;

struct Spot {
    float x;  // [units]
    float z;  // [units]
};
// Where the ten pins stand, head pin first: rows 8 apart along the lane, pins 12 apart across.
constexpr Spot kRackSpots[] = {
    {0.0f, 10.0f},  {-6.0f, 2.0f},    {6.0f, 2.0f},    {-12.0f, -6.0f}, {0.0f, -6.0f},
    {12.0f, -6.0f}, {-18.0f, -14.0f}, {-6.0f, -14.0f}, {6.0f, -14.0f},  {18.0f, -14.0f},
};

// [units] Heights of the collision spheres' centres on an upright pin's axis, base upward.
constexpr double kSphereHeight[] = {2.5, 6.25, 10.5, 13.7};
// [units] Radius of collision spheres 0 and 1, the pin's body.
constexpr float kBodySphereRadius = 2.5f;
// [units] Radius of collision spheres 2 and 3, the neck and the head.
constexpr float kHeadSphereRadius = 1.5f;

// --- The pin deck and the pit --------------------------------------------------------------

// [units] z of the pin deck's far edge, where the pit begins. float; the pins' edge test
// compares it in double.
constexpr float kDeckEdge = -22.5f;
// [units] z of the pit's back wall, which stops the ball and the pins.
constexpr float kBackWall = -36.0f;
// [units] The side walls at x +-30 (the cappings' faces, then the pit's sides): pins rebound.
constexpr float kSideWall = 30.0f;
// [units] y of the centre of a ball lying in the pit.
constexpr float kBallCentreInPit = -10.0f;
// [units] y of the pit's floor, under that ball.
constexpr float kPitFloor = kBallCentreInPit - kBallRadius;
// [units] z of the centre of a ball resting against the back wall.
constexpr float kBallAgainstBackWall = kBackWall + kBallRadius;
// [units] x where a ball rolling across the pit toward +x comes to rest.
constexpr float kBallRestInPitX = 25.0f;

}  // namespace lane

// Where the simulation puts things, in world units, and what that makes of the models.
// The drawing places each model (pins raised by their standing height, the lane lowered by
// 0.1, the gutter shadow on the gutters' axes), so these numbers fix where each model's origin
// has to lie. What the simulation and the drawing share comes from sim/lane_geometry.h; the
// rest belongs to the models alone.
#pragma once

#include "sim/lane_geometry.h"

namespace geo {

// Pins: 15 tall, drawn with their origin at the standing height above the lane; their base is
// that far below the origin. They stand on the rack's spots.
constexpr float kPinHeight = 15.0f;
using lane::kPinStandingHeight;
using lane::kRackSpots;

// The collision-sphere markers have the spheres' radii.
using lane::kBodySphereRadius;
using lane::kHeadSphereRadius;

// The ball, rolling with its centre a radius above the lane.
using lane::kBallRadius;

// The lane: boards across x -kLaneHalfWidth..kLaneHalfWidth, ending at the edge of the pin deck.
using lane::kDeckEdge;
using lane::kLaneHalfWidth;
constexpr float kLaneNearEnd = 110.0f;  // behind the camera at every pitch

// A ball in a gutter pivots about the lane's edge down to a centre about 0.8 below the lane
// and 4.7 beyond its edge (the gutter path); the gutter is a half pipe under that point,
// centred where the gutter shadow is drawn, wide enough to hold the ball with its bottom at
// about -4.8.
using lane::kGutterCentre;
constexpr float kGutterAxisHeight = -0.4f;
constexpr float kGutterRadius = 4.5f;

// The pit: pins rebound from the side walls and stop at the back wall; the ball rests on the
// floor.
using lane::kBackWall;
using lane::kPitFloor;
using lane::kSideWall;

// The ball's shadows are drawn a radius below its centre: at lane height for a ball on the
// lane.
constexpr float kShadowLift = 0.02f;

}  // namespace geo

// Where the simulation puts things, in world units, and what that makes of the models.
// The drawing places each model (pins raised by 7.5, the lane lowered by 0.1, the gutter
// shadow at x +-25.5), so these numbers fix where each model's origin has to lie.
#pragma once

namespace geo {

// Pins: 15 tall, drawn with their origin 7.5 above the lane; their base is at origin - 7.5.
constexpr float kPinHeight = 15.0f;
constexpr float kPinOrigin = 7.5f;

// The ball: radius 4, rolling with its centre 4 above the lane.
constexpr float kBallRadius = 4.0f;

// The lane: boards across x -21..21, ending at the edge of the pin deck.
constexpr float kLaneHalfWidth = 21.0f;
constexpr float kDeckEdge = -22.5f;
constexpr float kLaneNearEnd = 110.0f;  // behind the camera at every pitch

// A ball in a gutter pivots about the lane's edge down to a centre about 0.8 below the lane
// and 4.7 beyond its edge (the gutter path); the gutter is a half pipe under that point,
// centred where the gutter shadow is drawn, wide enough to hold the ball with its bottom at
// about -4.8.
constexpr float kGutterCentre = 25.5f;
constexpr float kGutterAxisHeight = -0.4f;
constexpr float kGutterRadius = 4.5f;

// The pit: pins rebound from side walls at x +-30 and stop at the back wall at z -36; the
// ball rests there with its centre at y -10, so the floor lies 4 lower.
constexpr float kPitSideWall = 30.0f;
constexpr float kBackWall = -36.0f;
constexpr float kPitFloor = -14.0f;

// The ball's shadows are drawn 4 below its centre: at lane height for a ball on the lane.
constexpr float kShadowLift = 0.02f;

}  // namespace geo

// Quaternions: every orientation of the world (ball roll, pin tilt) and, through the same
// record, the pins' collision-sphere centres and the gutter path points.
//
// Conventions: components in the order w, x, y, z, w the scalar part, all doubles. A rotation
// of angle t about the unit axis a is (cos t/2, a sin t/2). Angles passed in are float32
// degrees; quatToAxisAngle returns radians. The world is right-handed: x across the lane,
// y up, z along the lane toward the ball's start.
#pragma once

struct Quaternion {
    double w;
    double x;
    double y;
    double z;
};

void quatIdentity(Quaternion& q);
void quatCopy(const Quaternion& src, Quaternion& dst);
double quatNorm(const Quaternion& q);
// Multiplies by 1 / norm; only ever given a freshly built rotation, never a zero quaternion.
void quatNormalize(Quaternion& q);
// The Hamilton product a * b (b applied first).
Quaternion quatMultiply(const Quaternion& a, const Quaternion& b);
// The conjugate divided by the norm (not its square); the identity for a norm below 1e-12.
Quaternion quatInverse(const Quaternion& q);
// q = rotation by a degrees about x, then b about y, then c about z (fixed axes), normalised.
void quatFromEuler(Quaternion& q, float a, float b, float c);
// q = quatFromEuler(a, b, c) * q: the new rotation applied after q. Not renormalised.
void quatRotateEuler(Quaternion& q, float a, float b, float c);
// Unit axis and angle in radians, each held as a float32; axis (1, 0, 0) and angle 0 when q
// has no axis.
void quatToAxisAngle(const Quaternion& q, float& ax, float& ay, float& az, float& angle);
// Limits the rotation angle to 90 degrees, keeping the axis; always rebuilds q.
void quatClampTilt(Quaternion& q);
// Reduces the rotation angle by `degrees`, not below 0, keeping the axis; always rebuilds q.
void quatReduceTilt(Quaternion& q, float degrees);

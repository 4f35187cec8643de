// Quaternion operations: the cases that the simulation and the drawing lean on.
#include "math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// The degree constants are float32 approximations of pi/360 and pi/180: results built from
// them sit within a few 1e-8 of the ideal rotation.
constexpr double kNear = 1e-7;

Quaternion rotation(double degrees, double ax, double ay, double az) {
    const double h = degrees * kPi / 360.0;
    const double n = std::sqrt(ax * ax + ay * ay + az * az);
    return {std::cos(h), ax / n * std::sin(h), ay / n * std::sin(h), az / n * std::sin(h)};
}

// quatToAxisAngle gives radians (see GivesTheUnitAxisAndRadians); this converts them to degrees.
double angleDegrees(const Quaternion& q) {
    float ax, ay, az, angle;
    quatToAxisAngle(q, ax, ay, az, angle);
    return angle * 180.0 / kPi;
}

void expectNear(const Quaternion& a, const Quaternion& b, double tolerance) {
    EXPECT_NEAR(a.w, b.w, tolerance);
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Exact equality, for results that must match bit for bit, not just closely.
void expectSame(const Quaternion& a, const Quaternion& b) {
    EXPECT_EQ(a.w, b.w);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

TEST(QuatMultiply, IdentityOnEitherSideLeavesTheOtherOperand) {
    // Two samples are not unit quaternions, so the identity must leave any operand exact, whatever
    // its norm.
    const Quaternion samples[] = {
        rotation(30, 1, 0, 0), rotation(-170, 1, 2, 3), {0.3, -1.5, 2.0, 7.0}, {1, 0, 4, 0}};
    Quaternion id;
    quatIdentity(id);
    for (const Quaternion& q : samples) {
        expectSame(quatMultiply(id, q), q);
        expectSame(quatMultiply(q, id), q);
    }
}

TEST(QuatMultiply, RotationsAboutDifferentAxesDoNotCommute) {
    const Quaternion a = rotation(90, 1, 0, 0), b = rotation(90, 0, 0, 1);
    const Quaternion ab = quatMultiply(a, b), ba = quatMultiply(b, a);
    // With c = sqrt(1/2), ab has vector part (0.5, -0.5, 0.5) and ba has (0.5, 0.5, 0.5); y
    // differs by 1, well above 0.5.
    EXPECT_GT(std::fabs(ab.x - ba.x) + std::fabs(ab.y - ba.y) + std::fabs(ab.z - ba.z), 0.5);
}

TEST(QuatInverse, DividesTheConjugateByTheNormNotItsSquare) {
    struct Case {
        Quaternion q, expected;
        const char* why;
    } cases[] = {
        {{2, 0, 0, 0}, {1, 0, 0, 0}, "norm 2: (1, 0, 0, 0), not (0.5, 0, 0, 0)"},
        {{0, 0, 0, 0}, {1, 0, 0, 0}, "zero norm: the identity"},
        {{5e-13, 0, 0, 0}, {1, 0, 0, 0}, "norm below 1e-12: the identity"},
        {{0, 0, 3, 4}, {0, 0, -0.6, -0.8}, "norm 5"},
    };
    // (0, 0, 3, 4) has norm 5, so its conjugate (0, 0, -3, -4) divided by 5 gives (0, 0, -0.6,
    // -0.8); norms below 1e-12, zero included, give the identity.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        expectNear(quatInverse(c.q), c.expected, 1e-15);
    }
}

TEST(QuatInverse, UndoesAUnitRotation) {
    const Quaternion q = rotation(73, 2, -1, 5);
    // For a unit quaternion dividing by the norm or its square agree, so q times its inverse is
    // the identity to 1e-15.
    expectNear(quatMultiply(q, quatInverse(q)), {1, 0, 0, 0}, 1e-15);
}

TEST(QuatFromEuler, ZeroAnglesGiveTheIdentity) {
    // Filled with 7s so the test shows every component gets overwritten.
    Quaternion q{7, 7, 7, 7};
    quatFromEuler(q, 0, 0, 0);
    expectSame(q, {1, 0, 0, 0});
}

TEST(QuatFromEuler, TwiceIDegreesAboutZ) {
    for (int i : {1, 45, 89, 90, 180, -30}) {
        SCOPED_TRACE(i);
        Quaternion q;
        // A z angle of 2i degrees has half angle i degrees: i = 90 gives cos 90° and sin 90°, (0,
        // 0, 0, 1).
        quatFromEuler(q, 0, 0, static_cast<float>(2 * i));
        const double r = i * kPi / 180.0;
        expectNear(q, {std::cos(r), 0, 0, std::sin(r)}, kNear);
    }
}

TEST(QuatFromEuler, IsXThenYThenZAboutFixedAxes) {
    // Built from the documented order: qz(c) * qy(b) * qx(a).
    Quaternion q;
    quatFromEuler(q, 30, 20, 40);
    // x is applied first, so qx sits rightmost, then qy, then qz on the left.
    const Quaternion expected = quatMultiply(
        rotation(40, 0, 0, 1), quatMultiply(rotation(20, 0, 1, 0), rotation(30, 1, 0, 0)));
    expectNear(q, expected, kNear);
}

TEST(QuatFromEuler, MatchesIndependentDoubleArithmeticToTheBit) {
    // Computed outside this code base: half angles as exact products of the float32 angle and
    // the float32 constant 0.008726646, then the formulas in double, then multiplied by 1/norm.
    Quaternion q;
    quatFromEuler(q, 30, 0, 40);
    // Exact bits, so any change to the order or precision of the arithmetic shows up here.
    expectSame(q, {0x1.d0ba907555ee0p-1, 0x1.f21843f579259p-3, 0x1.6a95566567dcep-4,
                   0x1.524b7cd234d4fp-2});
}

TEST(QuatRotateEuler, OnTheIdentityGivesTheEulerRotation) {
    Quaternion turned, built;
    quatIdentity(turned);
    // Rotating the identity by Euler angles must give quatFromEuler's result bit for bit.
    quatRotateEuler(turned, -12.5f, 0, 33.25f);
    quatFromEuler(built, -12.5f, 0, 33.25f);
    expectSame(turned, built);
}

TEST(QuatRotateEuler, AppliesTheNewRotationAfterTheOldOne) {
    Quaternion q = rotation(90, 1, 0, 0);
    quatRotateEuler(q, 0, 0, 90);
    // The new rotation is multiplied on the left of the old one.
    expectNear(q, quatMultiply(rotation(90, 0, 0, 1), rotation(90, 1, 0, 0)), kNear);
}

TEST(QuatToAxisAngle, NoAxisGivesXAndZero) {
    // Vector parts as small as 5e-7 and 4e-7 count as no axis: axis (1, 0, 0) and angle 0, even
    // with w = -1; the outputs start at 9 to show they are written.
    const Quaternion cases[] = {{1, 0, 0, 0}, {1, 5e-7, 0, 0}, {-1, 0, 0, 4e-7}};
    for (const Quaternion& q : cases) {
        float ax = 9, ay = 9, az = 9, angle = 9;
        quatToAxisAngle(q, ax, ay, az, angle);
        EXPECT_EQ(ax, 1.0f);
        EXPECT_EQ(ay, 0.0f);
        EXPECT_EQ(az, 0.0f);
        EXPECT_EQ(angle, 0.0f);
    }
}

TEST(QuatToAxisAngle, GivesTheUnitAxisAndRadians) {
    float ax, ay, az, angle;
    // The axis (0, 3, 4) comes back normalised to (0, 0.6, 0.8), and 120 degrees as 2pi/3 radians.
    quatToAxisAngle(rotation(120, 0, 3, 4), ax, ay, az, angle);
    EXPECT_FLOAT_EQ(ax, 0.0f);
    EXPECT_FLOAT_EQ(ay, 0.6f);
    EXPECT_FLOAT_EQ(az, 0.8f);
    EXPECT_FLOAT_EQ(angle, static_cast<float>(2 * kPi / 3));
}

TEST(QuatToAxisAngle, AScalarJustPastOneIsAZeroAngleNotNaN) {
    // Rounding leaves w a hair above 1 after long chains of products.
    float ax, ay, az, angle;
    quatToAxisAngle({1.0 + 4e-16, 2e-6, 0, 0}, ax, ay, az, angle);
    EXPECT_EQ(angle, 0.0f);
    // A w just below -1 gives an angle of 2pi, again without NaN.
    quatToAxisAngle({-1.0 - 4e-16, 0, 2e-6, 0}, ax, ay, az, angle);
    EXPECT_FLOAT_EQ(angle, static_cast<float>(2 * kPi));
}

// Each case uses the axis (1, 2, 2), of norm 3, so the unit axis checked below is (1/3, 2/3, 2/3).
TEST(QuatClampTilt, LimitsTheAngleTo90AboutTheSameAxis) {
    struct Case {
        Quaternion q;
        double expectedDegrees;
        const char* why;
    } cases[] = {
        {rotation(30, 1, 2, 2), 30, "below the limit: kept"},
        {rotation(120, 1, 2, 2), 90, "above the limit: clamped"},
        {rotation(90, 1, 2, 2), 90, "at the limit"},
        {rotation(200, 1, 2, 2), 90, "w negative: the angle is above 180, so clamped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Quaternion q = c.q;
        quatClampTilt(q);
        // Clamping rescales the quaternion back to unit norm.
        EXPECT_NEAR(quatNorm(q), 1.0, 1e-7);
        EXPECT_NEAR(angleDegrees(q), c.expectedDegrees, 1e-4);
        // The axis is kept, whatever the angle.
        const double s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
        EXPECT_NEAR(q.x / s, 1.0 / 3, 1e-7);
        EXPECT_NEAR(q.y / s, 2.0 / 3, 1e-7);
        EXPECT_NEAR(q.z / s, 2.0 / 3, 1e-7);
    }
}

TEST(QuatClampTilt, RenormalisesAndHoldsFloatPrecisionEveryTime) {
    // A 30 degree rotation scaled by 1.001: rebuilt as a unit quaternion, w held as a float32.
    Quaternion q = rotation(30, 0, 0, 1);
    // Every component scaled by 1.001, so the norm is 1.001.
    q = {q.w * 1.001, 0, 0, q.z * 1.001};
    quatClampTilt(q);
    EXPECT_NEAR(quatNorm(q), 1.0, 1e-7);
    // w must equal its own float32 rounding, while x and y stay exactly zero.
    EXPECT_EQ(q.w, static_cast<double>(static_cast<float>(q.w)));
    EXPECT_EQ(q.x, 0.0);
    EXPECT_EQ(q.y, 0.0);
}

TEST(QuatClampTilt, IdentityStaysTheIdentity) {
    // The identity has no axis to clamp about and must come back unchanged, bit for bit.
    Quaternion q{1, 0, 0, 0};
    quatClampTilt(q);
    expectSame(q, {1, 0, 0, 0});
}

TEST(QuatReduceTilt, ReducesTheAngleNotBelowZero) {
    struct Case {
        Quaternion q;
        float degrees;
        double expectedDegrees;
        const char* why;
    } cases[] = {
        {rotation(0.1, 0, 0, 1), 0.25f, 0, "0.1 reduced by 0.25: the identity"},
        {{1, 0, 0, 0}, 0.25f, 0, "the identity stays the identity"},
        {rotation(10, 1, 0, 0), 0.25f, 9.75, "10 reduced by 0.25"},
        {rotation(90, 0, 0, -1), 0.05f, 89.95, "the lying pin's first turn back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Quaternion q = c.q;
        // The angle drops by the given degrees, floored at zero, where the result must be exactly
        // the identity.
        quatReduceTilt(q, c.degrees);
        EXPECT_NEAR(angleDegrees(q), c.expectedDegrees, 1e-4);
        EXPECT_NEAR(quatNorm(q), 1.0, 1e-7);
        if (c.expectedDegrees == 0) expectSame(q, {1, 0, 0, 0});
    }
}

TEST(QuatReduceTilt, KeepsTheAxis) {
    Quaternion q = rotation(60, 0, 0, -1);
    quatReduceTilt(q, 20);
    // 60 degrees reduced by 20 leaves 40 about the same -z axis.
    expectNear(q, rotation(40, 0, 0, -1), 1e-6);
}

}  // namespace

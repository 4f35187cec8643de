// glRotateQuat on real GL: the modelview matrix it leaves is the quaternion's rotation.
#include "math/gl_rotate_quat.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless_gl.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Half angle h = degrees·pi/360 and a normalised axis, so 90 about z gives about (0.7071, 0, 0,
// 0.7071); a zero axis would divide by zero.
Quaternion rotation(double degrees, double ax, double ay, double az) {
    const double h = degrees * kPi / 360.0;
    const double n = std::sqrt(ax * ax + ay * ay + az * az);
    return {std::cos(h), ax / n * std::sin(h), ay / n * std::sin(h), az / n * std::sin(h)};
}

// The rotation matrix of a unit quaternion, column-major as GL keeps it.
void expectedMatrix(const Quaternion& q, double m[16]) {
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    // The rotation matrix indexed r[row][column]; it is quadratic in the components, so q and -q
    // give the same matrix, which the negated case relies on.
    const double r[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
                            {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
                            {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}};
    // Stored at m[c * 4 + row] (column-major), with zero translation, a zero bottom row and m[15]
    // = 1.
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            m[c * 4 + row] = (c < 3 && row < 3) ? r[row][c] : (c == row ? 1.0 : 0.0);
}

class GlRotateQuat : public ::testing::Test {
protected:
    // Every test needs a current GL context; without one the GL calls below would have nothing to
    // act on.
    void SetUp() override { ASSERT_TRUE(window_.ok()) << window_.error(); }

    // The modelview matrix after glRotateQuat(q) on the identity.
    void rotatedMatrix(const Quaternion& q, float m[16]) {
        glMatrixMode(GL_MODELVIEW);
        // Resetting to the identity first makes the read-back matrix glRotateQuat's alone; without
        // it each case would compose with the one before.
        glLoadIdentity();
        glRotateQuat(q);
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
    }

    HeadlessGlContext window_{16, 16};
};

TEST_F(GlRotateQuat, LeavesTheQuaternionsRotation) {
    struct Case {
        Quaternion q;
        const char* why;
    } cases[] = {
        {{1, 0, 0, 0}, "the identity: no rotation"},
        {rotation(90, 0, 0, 1), "90 about z"},
        {rotation(-35, 1, 2, -2), "a general axis"},
        {rotation(250, 0, 1, 0), "beyond 180: w negative"},
        {{-rotation(40, 1, 0, 1).w, -rotation(40, 1, 0, 1).x, 0, -rotation(40, 1, 0, 1).z},
         "the negated quaternion: the same rotation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        float got[16];
        double want[16];
        rotatedMatrix(c.q, got);
        expectedMatrix(c.q, want);
        // GL hands back floats, so each element may differ from the double reference by a few
        // float ulps.
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(got[i], want[i], 2e-6) << "element " << i;
    }
}

TEST_F(GlRotateQuat, AScalarJustPastOneLeavesTheIdentityNotNaN) {
    float got[16];
    rotatedMatrix({1.0 + 4e-16, 1.5e-6, 0, 0}, got);
    // Indices with i % 5 == 0 are 0, 5, 10 and 15, the diagonal: the matrix must be exactly the
    // identity, and the tiny x must leave no trace.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(got[i], i % 5 == 0 ? 1.0f : 0.0f) << "element " << i;
}

}  // namespace

// Quaternion operations: products, inverse, Euler construction and the axis-angle round trip.
#include "math/quaternion.h"

#include <cmath>

#include "math/exact_trig.h"
#include "math/float_rules.h"

namespace {

constexpr float kHalfDegreesToRadians = 0.008726646f;  // pi / 360
constexpr float kDegreesToRadians = 0.017453292f;      // pi / 180
constexpr float kTiltLimit = 1.5707964f;               // 90 degrees in radians
constexpr double kSmallestAxis = 1e-12;  // squared vector length below which there is no axis
constexpr float kZeroAxisSubstitute = 1e-12f;

// Rounding error can put w of a unit quaternion just past +-1, where acos has no value.
double clampUnit(double w) {
    if (w > 1.0) return 1.0;
    if (w < -1.0) return -1.0;
    return w;
}

// round(v) for the correctly rounded value v of a function at x, where round is monotonic (to a
// float, say): taken from the cheap bracket when both its ends round alike, which is all but
// about one call in a million.
template <typename Round>
float roundedFrom(const TrigBracket& b, Round round, double (*exact)(double), double x) {
    const float low = round(b.low);
    const float high = round(b.high);
    return low == high ? low : round(exact(x));
}

struct AxisAngle {
    float ax, ay, az;
    float angle;  // radians
};

AxisAngle decompose(const Quaternion& q) {
    const double s = q.x * q.x + q.y * q.y + q.z * q.z;
    if (s < kSmallestAxis) return {1.0f, 0.0f, 0.0f, 0.0f};
    const double r = 1.0 / std::sqrt(s);
    const double w = clampUnit(q.w);
    const float angle = roundedFrom(
        acosBracket(w), [](double v) { return static_cast<float>(2.0 * v); }, exactAcos, w);
    return {static_cast<float>(q.x * r), static_cast<float>(q.y * r), static_cast<float>(q.z * r),
            angle};
}

// Rebuilds q as the rotation by `angle` radians about the (float-precision) axis.
void rebuild(Quaternion& q, const AxisAngle& a) {
    double l = static_cast<double>(a.ax) * a.ax + static_cast<double>(a.ay) * a.ay +
               static_cast<double>(a.az) * a.az;
    if (l == 0.0) l = kZeroAxisSubstitute;
    const double h = static_cast<double>(a.angle) * 0.5f;
    const float invLength = static_cast<float>(1.0 / std::sqrt(l));
    TrigBracket sinH, cosH;
    sinCosBracket(h, sinH, cosH);
    // Both roundings grow with the value: invLength is positive.
    const float f = roundedFrom(
        sinH, [invLength](double v) { return static_cast<float>(v * invLength); }, exactSin, h);
    q.w = roundedFrom(cosH, [](double v) { return static_cast<float>(v); }, exactCos, h);
    q.x = static_cast<double>(a.ax) * f;
    q.y = static_cast<double>(a.ay) * f;
    q.z = static_cast<double>(a.az) * f;
}

}  // namespace

void quatIdentity(Quaternion& q) { q = {1.0, 0.0, 0.0, 0.0}; }

void quatCopy(const Quaternion& src, Quaternion& dst) { dst = src; }

double quatNorm(const Quaternion& q) {
    return std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
}

void quatNormalize(Quaternion& q) {
    const double inv = 1.0 / quatNorm(q);
    q.w *= inv;
    q.x *= inv;
    q.y *= inv;
    q.z *= inv;
}

Quaternion quatMultiply(const Quaternion& a, const Quaternion& b) {
    Quaternion r;
    r.w = a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z;
    r.x = a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y;
    r.y = a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z;
    r.z = a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x;
    return r;
}

Quaternion quatInverse(const Quaternion& q) {
    const double n = quatNorm(q);
    Quaternion r;
    if (std::fabs(n) < kSmallestAxis) {
        quatIdentity(r);
        return r;
    }
    r.w = q.w / n;
    r.x = -q.x / n;
    r.y = -q.y / n;
    r.z = -q.z / n;
    return r;
}

void quatFromEuler(Quaternion& q, float a, float b, float c) {
    const double ha = static_cast<double>(a) * kHalfDegreesToRadians;
    const double hb = static_cast<double>(b) * kHalfDegreesToRadians;
    const double hc = static_cast<double>(c) * kHalfDegreesToRadians;
    double ca, sa, cb, sb, cc, sc;
    exactSinCos(ha, sa, ca);
    exactSinCos(hb, sb, cb);
    exactSinCos(hc, sc, cc);
    q.w = cc * cb * ca + sc * sb * sa;
    q.x = cc * cb * sa - sc * sb * ca;
    q.y = cc * sb * ca + sc * cb * sa;
    q.z = sc * cb * ca - cc * sb * sa;
    quatNormalize(q);
}

void quatRotateEuler(Quaternion& q, float a, float b, float c) {
    Quaternion turn;
    quatIdentity(turn);
    quatFromEuler(turn, a, b, c);
    q = quatMultiply(turn, q);
}

void quatToAxisAngle(const Quaternion& q, float& ax, float& ay, float& az, float& angle) {
    const AxisAngle a = decompose(q);
    ax = a.ax;
    ay = a.ay;
    az = a.az;
    angle = a.angle;
}

void quatClampTilt(Quaternion& q) {
    AxisAngle a = decompose(q);
    if (a.angle > kTiltLimit) a.angle = kTiltLimit;
    rebuild(q, a);
}

void quatReduceTilt(Quaternion& q, float degrees) {
    AxisAngle a = decompose(q);
    a.angle = static_cast<float>(a.angle - static_cast<double>(degrees) * kDegreesToRadians);
    if (a.angle < 0.0f) a.angle = 0.0f;
    rebuild(q, a);
}

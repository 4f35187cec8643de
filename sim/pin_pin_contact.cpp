// Pins striking one another: the deepest overlap of their spheres and the push that parts them.
#include <cmath>

#include "sim/contacts.h"
#include "sim/lane_geometry.h"
#include "sim/world.h"

namespace {

// Between pins the head sphere counts as wide as the body; only the neck is narrow.
constexpr float kRadius[kSpheresPerPin] = {lane::kBodySphereRadius, lane::kBodySphereRadius,
                                           lane::kHeadSphereRadius, lane::kBodySphereRadius};
constexpr double kSpeedScale = 4.0 / 9.0;
constexpr float kPushShare = 0.55f;  // each pin takes this share of the push
constexpr double kOwnSpeedShare = 0.25;
constexpr double kOtherSpeedShare = 0.8;
constexpr double kLying = 90.0;

struct Overlap {
    float depth;
    float ra;
    float rb;
};

struct Centre {
    float x, y, z;
};

Centre sphereCentre(const PinState& p, int k) {
    return {static_cast<float>(p.x + p.sphere[k].x), static_cast<float>(p.sphere[k].y),
            static_cast<float>(p.z + p.sphere[k].z)};
}

// False only when the spheres are clearly apart: their overlap would be exactly 0, which never
// beats the best, so the square root is saved. The margin is far above any rounding error.
bool mayOverlap(const Centre& a, const Centre& b, double reach) {
    constexpr double kMargin = 1e-6;
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double dz = static_cast<double>(a.z) - b.z;
    const double limit = reach + kMargin;
    return dx * dx + dy * dy + dz * dz < limit * limit;
}

// The box around one pin's sphere centres.
struct Box {
    float loX, hiX, loY, hiY, loZ, hiZ;
};

Box boxAround(const Centre (&c)[kSpheresPerPin]) {
    Box b{c[0].x, c[0].x, c[0].y, c[0].y, c[0].z, c[0].z};
    for (int k = 1; k < kSpheresPerPin; ++k) {
        if (c[k].x < b.loX) b.loX = c[k].x;
        if (c[k].x > b.hiX) b.hiX = c[k].x;
        if (c[k].y < b.loY) b.loY = c[k].y;
        if (c[k].y > b.hiY) b.hiY = c[k].y;
        if (c[k].z < b.loZ) b.loZ = c[k].z;
        if (c[k].z > b.hiZ) b.hiZ = c[k].z;
    }
    return b;
}

// False when the two boxes are more than the largest reach apart on some axis: then no pair
// of the pins' spheres can overlap.
bool boxesMeet(const Box& a, const Box& b) {
    // Two of the largest radii, and a margin.
    constexpr double kLargestReach = 2.0 * lane::kBodySphereRadius + 1e-3;
    // Differences of floats are exact in double, wherever the pins have strayed.
    auto apart = [](float lo, float hi) { return static_cast<double>(lo) - hi > kLargestReach; };
    return !(apart(b.loX, a.hiX) || apart(a.loX, b.hiX) || apart(b.loZ, a.hiZ) ||
             apart(a.loZ, b.hiZ) || apart(b.loY, a.hiY) || apart(a.loY, b.hiY));
}

// One pin as the contacts see it: its sphere centres and the box around them. They depend
// only on the pin's x and z and its sphere offsets, so they hold until a contact moves it.
struct Shape {
    Centre c[kSpheresPerPin];
    Box box;
};

Shape shapeOf(const PinState& p) {
    Shape s;
    for (int k = 0; k < kSpheresPerPin; ++k) s.c[k] = sphereCentre(p, k);
    s.box = boxAround(s.c);
    return s;
}

// Of equal overlaps the first found wins: b's spheres outside, a's inside.
Overlap deepestOverlap(const Shape& a, const Shape& b) {
    Overlap best{0.0f, 0.0f, 0.0f};
    if (!boxesMeet(a.box, b.box)) return best;
    for (int i = 0; i < kSpheresPerPin; ++i) {
        for (int j = 0; j < kSpheresPerPin; ++j) {
            const Centre& ca = a.c[j];
            const Centre& cb = b.c[i];
            if (!mayOverlap(ca, cb, static_cast<double>(kRadius[j]) + kRadius[i])) continue;
            const double o =
                sphereOverlap(ca.x, ca.y, ca.z, kRadius[j], cb.x, cb.y, cb.z, kRadius[i]);
            if (o > best.depth) best = {static_cast<float>(o), kRadius[j], kRadius[i]};
        }
    }
    return best;
}

double speedMeasure(const PinState& p) {
    return (std::fabs(static_cast<double>(p.vx)) + std::fabs(static_cast<double>(p.vz))) *
           kSpeedScale;
}

// One axis of the response: b moves away by its share, then a away from b's new place; both
// slide apart in proportion to the new separation over the larger old one, r.
void part(float& posA, float& posB, float& velA, float& velB, double push, double heldGap,
          double speedA, double speedB, float r) {
    if (posB > posA) {
        posB = static_cast<float>(posB + push * heldGap);
        posA = static_cast<float>(posA - push * (static_cast<double>(posB) - posA));
    } else if (posB < posA) {
        posB = static_cast<float>(posB - push * (static_cast<double>(posA) - posB));
        posA = static_cast<float>(posA + push * (static_cast<double>(posA) - posB));
    } else {
        return;
    }
    const double shareB = kOwnSpeedShare * speedB + kOtherSpeedShare * speedA;
    const double shareA = kOwnSpeedShare * speedA + kOtherSpeedShare * speedB;
    velB = static_cast<float>((shareB * (static_cast<double>(posB) - posA)) / r);
    velA = static_cast<float>((shareA * (static_cast<double>(posA) - posB)) / r);
}

// A sliding pin tips the way it slides, unless it tips faster already or lies.
void tipBySliding(PinState& p) {
    if (std::fabs(p.tiltX) == kLying || std::fabs(p.tiltZ) == kLying) return;
    if (std::fabs(p.tiltRateX) < std::fabs(p.vz)) p.tiltRateX = -p.vz;
    if (std::fabs(p.tiltRateZ) < std::fabs(p.vx)) p.tiltRateZ = p.vx;
}

// Pins a and b, whose shapes are sa and sb, against each other; true when their spheres
// overlapped, and so either may have moved. `strength` gets the sum of their speed measures
// before the contact.
bool resolveContact(PinState& pa, PinState& pb, const Shape& sa, const Shape& sb,
                    double& strength) {
    const Overlap best = deepestOverlap(sa, sb);
    if (!(best.depth > 0.0f)) return false;
    pa.touched = flag::kOn;
    pb.touched = flag::kOn;
    const float k = static_cast<float>(best.depth / (static_cast<double>(best.ra) + best.rb));
    const double sA = speedMeasure(pa);
    const double sB = speedMeasure(pb);
    strength = sA + sB;
    const float dx = static_cast<float>(static_cast<double>(pb.x) - pa.x);
    const double dz = static_cast<double>(pb.z) - pa.z;
    // One divisor for both axes: the larger of the two separations before the push.
    const float r =
        std::fabs(dx) > std::fabs(dz) ? std::fabs(dx) : static_cast<float>(std::fabs(dz));
    const double push = static_cast<double>(kPushShare) * k;
    part(pa.x, pb.x, pa.vx, pb.vx, push, dx, sA, sB, r);
    part(pa.z, pb.z, pa.vz, pb.vz, push, dz, sA, sB, r);
    tipBySliding(pb);
    tipBySliding(pa);
    return true;
}

}  // namespace

void resolvePinPinContact(PinState& a, PinState& b) {
    double strength = 0.0;
    resolveContact(a, b, shapeOf(a), shapeOf(b), strength);
}

void resolvePinPairs(PinState (&pins)[kPinCount], SoundEvents* heard) {
    // Taken afresh from the records as the earlier sub-steps left them, the ball's contacts
    // included: nothing is kept from one call to the next. Within the pairs only a contact
    // moves a pin, and then both of its pins are retaken.
    Shape shapes[kPinCount];
    for (int j = 0; j < kPinCount; ++j) shapes[j] = shapeOf(pins[j]);
    // The active flags are read afresh at every test.
    for (int j = 0; j < kPinCount; ++j) {
        if (pins[j].active != flag::kOn) continue;
        for (int k = 0; k < kPinCount; ++k) {
            if (k == j || pins[k].active != flag::kOn) continue;
            double strength = 0.0;
            if (resolveContact(pins[j], pins[k], shapes[j], shapes[k], strength)) {
                shapes[j] = shapeOf(pins[j]);
                shapes[k] = shapeOf(pins[k]);
                if (heard != nullptr)
                    heard->add(SoundKind::kPinPin, static_cast<float>(strength),
                               static_cast<float>((static_cast<double>(pins[j].x) + pins[k].x) *
                                                  0.5),
                               j, k);
            }
        }
    }
}

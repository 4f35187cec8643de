// The lane's sound: modal synthesis for impacts, filtered noise for the roll.
//
// Choices, by ear of a bowler: a pin is hard maple, bright and short ("clack"), with a
// contact click above it; the ball is a heavy resin sphere that only knocks, low and dull;
// the deck is wood on a solid bed, a thud; the pit is padded, a soft thump; the back wall is
// a cushion, a deep thump; the side walls' boards knock hollow. Strength scales loudness by its square root (the ear compresses),
// and a soft hit rings its high modes less, as a real one does. Pins differ a little in
// pitch, and each impact a little more, so a strike sounds like a crowd of pins, not one.
#include "audio/synth.h"

#include <cmath>

#include "math/exact_trig.h"
#include "math/float_rules.h"  // the same bytes everywhere need the same arithmetic
#include "sim/lane_geometry.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kLn1000 = 6.907755278982137;  // a T60 falls by 60 dB
constexpr int kBall = kPinCount;                // the ball's row in lastImpact
constexpr int64_t kDebounceTicks = 30;  // a contact held over many steps rings once
constexpr double kMasterGain = 0.35;
constexpr double kRollGain = 0.25;  // a rumble under the impacts, never over them

struct ModeSpec {
    double hz;
    double t60;  // seconds to fall by 60 dB
    double amp;
};

// Maple pin: the body's bending modes, then the click of hard contact.
constexpr ModeSpec kPin[] = {
    {430, 0.05, 0.3}, {1180, 0.09, 1.0}, {2430, 0.06, 0.6}, {3850, 0.04, 0.4}, {5600, 0.012, 0.5}};
constexpr ModeSpec kBallKnock[] = {{260, 0.05, 0.6}, {610, 0.03, 0.3}};
constexpr ModeSpec kDeck[] = {{110, 0.12, 1.0}, {240, 0.08, 0.6}, {520, 0.05, 0.3}};
constexpr ModeSpec kPit[] = {{60, 0.08, 1.0}, {130, 0.05, 0.5}};
constexpr ModeSpec kCushion[] = {{55, 0.15, 1.0}, {120, 0.1, 0.6}, {260, 0.05, 0.3}};
// The side walls' boards: a hollow knock under the pin's clack.
constexpr ModeSpec kSideBoard[] = {{180, 0.07, 0.8}, {390, 0.05, 0.5}};

// What one kind of event rings: up to two bodies, with their weights, and how hard a
// typical event of the kind is (the strength that rings at `gain`).
struct Voice {
    const ModeSpec* first;
    int firstCount;
    double firstWeight;
    const ModeSpec* second;
    int secondCount;
    double secondWeight;
    double typicalStrength;
    double gain;
};

template <int N>
constexpr int count(const ModeSpec (&)[N]) {
    return N;
}

Voice voiceOf(SoundKind kind) {
    switch (kind) {
        case SoundKind::kBallPin:
            return {kPin, count(kPin), 1.0, kBallKnock, count(kBallKnock), 0.8, 0.15, 0.9};
        case SoundKind::kPinPin:
            return {kPin, count(kPin), 1.0, kPin, count(kPin), 0.7, 0.15, 0.6};
        case SoundKind::kPinToDeck:
            return {kDeck, count(kDeck), 1.0, kPin, count(kPin), 0.35, 1.5, 0.5};
        case SoundKind::kBallIntoPit:
            return {kPit, count(kPit), 1.0, kBallKnock, count(kBallKnock), 0.3, 0.05, 0.9};
        case SoundKind::kPinIntoPit:
            return {kPit, count(kPit), 0.6, kPin, count(kPin), 0.2, 0.17, 0.5};
        case SoundKind::kBackWall:
            return {kCushion, count(kCushion), 1.0, kBallKnock, count(kBallKnock), 0.5, 0.4, 1.0};
        case SoundKind::kPinToWall:
            return {kSideBoard, count(kSideBoard), 1.0, kPin, count(kPin), 0.6, 0.1, 0.6};
        case SoundKind::kRoll:
            break;
    }
    return {nullptr, 0, 0, nullptr, 0, 0, 1, 0};
}

uint32_t nextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state;
}

// -1 .. 1 from the top bits, which are the better ones of this generator.
double randomUnit(uint32_t& state) {
    return static_cast<double>(static_cast<int32_t>(nextRandom(state))) / 2147483648.0;
}

// Equal-power pan from across the lane: the side walls are hard left and right, narrowed a
// little so that nothing sits in one ear only.
void panGains(float x, double& left, double& right) {
    double p = static_cast<double>(x) / lane::kSideWall * 0.8;
    if (p > 1.0) p = 1.0;
    if (p < -1.0) p = -1.0;
    exactSinCos((p + 1.0) * (kPi / 4.0), right, left);
}

Mode& freeMode(Synth& synth) {
    Mode* quietest = &synth.modes[0];
    for (Mode& m : synth.modes) {
        if (m.framesLeft == 0) return m;
        if (m.framesLeft < quietest->framesLeft) quietest = &m;
    }
    return *quietest;
}

// r = e^(-ln 1000 / (t60 fs)), to second order: exact enough for the decays here and free
// of exp, whose last bit differs between libraries.
double decayPerFrame(double t60) {
    const double k = kLn1000 / (t60 * kSampleRate);
    return 1.0 - k + 0.5 * k * k;
}

void ring(Synth& synth, const ModeSpec& spec, double pitch, double amp, double left,
          double right) {
    const double hz = spec.hz * pitch;
    if (!(hz < 0.45 * kSampleRate) || !(amp > 0.0)) return;
    double s, c;
    exactSinCos(kTwoPi * hz / kSampleRate, s, c);
    const double r = decayPerFrame(spec.t60);
    Mode& m = freeMode(synth);
    m.a1 = 2.0 * r * c;
    m.a2 = r * r;
    m.y1 = amp * s;  // the impulse response r^n sin((n + 1) w), from its first frame
    m.y2 = 0.0;
    m.gainLeft = left;
    m.gainRight = right;
    m.framesLeft = static_cast<int32_t>(spec.t60 * kSampleRate * 1.5);
}

// Soft hits ring their modes above 1 kHz less.
double brightness(const ModeSpec& spec, double relative) {
    if (spec.hz < 1000.0) return 1.0;
    return relative < 1.0 ? relative : 1.0;
}

void ringBody(Synth& synth, const ModeSpec* specs, int n, double pitch, double loudness,
              double relative, float x) {
    double left, right;
    panGains(x, left, right);
    for (int i = 0; i < n; ++i) {
        const double amp = loudness * specs[i].amp * brightness(specs[i], relative);
        ring(synth, specs[i], pitch * (1.0 + 0.01 * randomUnit(synth.variation)), amp, left,
             right);
    }
}

// Each pin a little apart in pitch, one a semitone's fifth at most from another.
double pinPitch(int pin) { return pin < 0 ? 1.0 : 1.0 + 0.012 * (pin - 4.5) / 4.5; }

// True when this pair rang within the debounce window: a contact held step after step.
bool heldContact(Synth& synth, const SoundEvent& e) {
    const bool impact = e.kind == SoundKind::kBallPin || e.kind == SoundKind::kPinPin;
    if (!impact || e.pinA < 0 || e.pinA >= kPinCount) return false;
    const int a = e.pinA;
    const int b = e.kind == SoundKind::kBallPin || e.pinB < 0 || e.pinB >= kPinCount ? kBall
                                                                                      : e.pinB;
    int64_t& last = synth.lastImpact[a < b ? a : b][a < b ? b : a];
    const int64_t tick = static_cast<int64_t>(e.tick);
    if (last >= 0 && tick - last < kDebounceTicks) return true;
    last = tick;
    return false;
}

void hearRoll(Roll& roll, const SoundEvent& e) {
    const bool gutter = e.surface == RollSurface::kGutter;
    // A thrown ball goes about 0.1 a step; the rumble is full at that speed.
    double speed = static_cast<double>(e.strength) / 0.1;
    if (speed > 1.5) speed = 1.5;
    roll.target = speed;
    roll.framesSinceHeard = 0;
    // Wood on the lane rings higher with speed; the gutter's channel is lower and hollower.
    const double hz = gutter ? 45.0 + 120.0 * speed : 70.0 + 160.0 * speed;
    const double r = gutter ? 0.9985 : 0.997;
    double s, c;
    exactSinCos(kTwoPi * hz / kSampleRate, s, c);
    roll.a1 = 2.0 * r * c;
    roll.a2 = r * r;
    roll.lowPass = 0.004 + 0.01 * speed;
    roll.surfaceGain = gutter ? 0.7 : 1.0;
    panGains(e.x, roll.gainLeft, roll.gainRight);
}

// One frame of the rumble, before the pan.
double rollFrame(Synth& synth) {
    Roll& roll = synth.roll;
    // Unheard for 200 ms: the ball has left the lane (or the game is paused).
    if (roll.framesSinceHeard < kSampleRate / 5) ++roll.framesSinceHeard;
    else roll.target = 0.0;
    roll.level += (roll.target - roll.level) * 0.0008;  // about 25 ms to follow
    const double white = randomUnit(synth.noise);
    roll.low1 += (white - roll.low1) * roll.lowPass;
    roll.low2 += (roll.low1 - roll.low2) * roll.lowPass;
    const double y = roll.a1 * roll.y1 - roll.a2 * roll.y2 + roll.low2 * 0.02;
    roll.y2 = roll.y1;
    roll.y1 = y;
    return (roll.low2 * 1.5 + y) * roll.level * roll.surfaceGain * kRollGain;
}

// A smooth limit that keeps a strike's peaks from clipping hard.
double softLimit(double v) {
    if (v > 3.0) return 1.0;
    if (v < -3.0) return -1.0;
    return v * (27.0 + v * v) / (27.0 + 9.0 * v * v);
}

int16_t toSample(double v) {
    const double scaled = softLimit(v * kMasterGain) * 32000.0;
    return static_cast<int16_t>(scaled >= 0.0 ? scaled + 0.5 : scaled - 0.5);
}

}  // namespace

Synth makeSynth() {
    Synth synth{};
    synth.noise = 0x2545F491u;
    synth.variation = 0x9E3779B9u;
    for (auto& row : synth.lastImpact)
        for (int64_t& t : row) t = -1;
    return synth;
}

void hearSound(Synth& synth, const SoundEvent& e) {
    if (e.kind == SoundKind::kRoll) {
        hearRoll(synth.roll, e);
        return;
    }
    if (heldContact(synth, e)) return;
    const Voice v = voiceOf(e.kind);
    const double relative = static_cast<double>(e.strength) / v.typicalStrength;
    const double loud = v.gain * std::sqrt(relative < 2.5 ? relative : 2.5);
    const double jitter = 1.0 + 0.02 * randomUnit(synth.variation);
    const bool pinsBoth = e.kind == SoundKind::kPinPin;
    ringBody(synth, v.first, v.firstCount, pinPitch(e.pinA) * jitter, loud * v.firstWeight,
             relative, e.x);
    ringBody(synth, v.second, v.secondCount, (pinsBoth ? pinPitch(e.pinB) : 1.0) * jitter,
             loud * v.secondWeight, relative, e.x);
}

void renderSound(Synth& synth, int16_t* out, int frames) {
    for (int f = 0; f < frames; ++f) {
        const double rumble = rollFrame(synth);
        double left = rumble * synth.roll.gainLeft, right = rumble * synth.roll.gainRight;
        for (Mode& m : synth.modes) {
            if (m.framesLeft == 0) continue;
            const double y = m.y1;
            left += y * m.gainLeft;
            right += y * m.gainRight;
            const double next = m.a1 * m.y1 - m.a2 * m.y2;
            m.y2 = m.y1;
            m.y1 = next;
            --m.framesLeft;
        }
        out[2 * f] = toSample(left);
        out[2 * f + 1] = toSample(right);
    }
}

// The synthesizer fed by hand: the roll follows the ball's speed, an impact sits where it
// happened across the lane, and the same events give the same samples.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/synth.h"

namespace {

// Only kind, strength, x and tick vary in these tests; the surface is the lane and the other
// fields stay fixed.
SoundEvent event(SoundKind kind, float strength, float x, uint64_t tick = 0) {
    return SoundEvent{tick, kind, RollSurface::kLane, 0, -1, strength, x};
}

// Root mean square of one channel (0 left, 1 right) over `samples`.
double rms(const std::vector<int16_t>& samples, int channel) {
    double sum = 0;
    // Samples alternate left and right, so stepping by 2 from `channel` reads one channel, and the
    // mean is taken over the number of frames.
    for (size_t i = channel; i < samples.size(); i += 2) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / (samples.size() / 2));
}

// Half a second of rolling at `speed`, heard every tick as the step does; the last 200 ms.
std::vector<int16_t> rolling(float speed, RollSurface surface) {
    Synth synth = makeSynth();
    std::vector<int16_t> tick(kFramesPerTick * 2), last;
    // One roll event is heard before each tick is rendered. Only ticks 300 to 499 are kept, so the
    // level is measured after the roll has started.
    for (uint64_t t = 0; t < 500; ++t) {
        SoundEvent e = event(SoundKind::kRoll, speed, 0, t);
        e.surface = surface;
        hearSound(synth, e);
        renderSound(synth, tick.data(), kFramesPerTick);
        if (t >= 300) last.insert(last.end(), tick.begin(), tick.end());
    }
    return last;
}

TEST(Synth, TheRollGrowsLouderWithTheBallsSpeed) {
    const float speeds[] = {0.0f, 0.02f, 0.05f, 0.1f};
    for (RollSurface surface : {RollSurface::kLane, RollSurface::kGutter}) {
        // Starting at -1 lets silence at speed 0 pass the first check; after that, each faster
        // speed must be strictly louder on the same surface.
        double previous = -1;
        for (float speed : speeds) {
            SCOPED_TRACE(speed);
            const double level = rms(rolling(speed, surface), 0);
            if (speed == 0.0f) {
                EXPECT_EQ(level, 0.0);
            }
            EXPECT_GT(level, previous);
            previous = level;
        }
    }
}

TEST(Synth, AnImpactIsHeardFromItsSideOfTheLane) {
    struct Case {
        float x;
        bool louderLeft;
    } cases[] = {{-20.0f, true}, {20.0f, false}};
    for (const Case& c : cases) {
        Synth synth = makeSynth();
        hearSound(synth, event(SoundKind::kPinPin, 0.15f, c.x));
        // 4800 frames in interleaved stereo need twice as many samples.
        std::vector<int16_t> out(4800 * 2);
        renderSound(synth, out.data(), 4800);
        EXPECT_EQ(rms(out, 0) > rms(out, 1), c.louderLeft) << c.x;
    }
}

TEST(Synth, AHarderHitIsLouderAndEveryKindRingsThenFallsSilent) {
    const SoundKind kinds[] = {SoundKind::kBallPin,    SoundKind::kPinPin,
                               SoundKind::kPinToDeck,  SoundKind::kBallIntoPit,
                               SoundKind::kPinIntoPit, SoundKind::kBackWall,
                               SoundKind::kPinToWall};
    // Typical strengths, in the same order as `kinds`; each kind is played at a quarter of its
    // strength and then at full strength.
    const float typical[] = {0.15f, 0.15f, 1.5f, 0.05f, 0.17f, 0.4f, 0.1f};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        double previous = 0;
        for (float scale : {0.25f, 1.0f}) {
            Synth synth = makeSynth();
            hearSound(synth, event(kinds[k], typical[k] * scale, 0));
            std::vector<int16_t> out(kSampleRate * 2);
            renderSound(synth, out.data(), kSampleRate);
            // 9600 samples are the first and the last 4800 frames of one second. The end must be
            // exactly zero, so every kind must die away within the second.
            const std::vector<int16_t> first(out.begin(), out.begin() + 9600);
            const std::vector<int16_t> end(out.end() - 9600, out.end());
            EXPECT_GT(rms(first, 0), previous);
            EXPECT_EQ(rms(end, 0), 0.0);
            previous = rms(first, 0);
        }
    }
}

TEST(Synth, TheSameEventsGiveTheSameSamples) {
    std::vector<int16_t> runs[2];
    for (std::vector<int16_t>& out : runs) {
        Synth synth = makeSynth();
        out.resize(kFramesPerTick * 2 * 100);
        for (int t = 0; t < 100; ++t) {
            hearSound(synth, event(SoundKind::kRoll, 0.1f, 3, t));
            // Adding a pin sound every seventh tick overlaps impacts with the roll, so the
            // comparison covers mixed voices, not a single sound.
            if (t % 7 == 0) hearSound(synth, event(SoundKind::kPinPin, 0.1f, -5, t));
            renderSound(synth, out.data() + t * kFramesPerTick * 2, kFramesPerTick);
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace

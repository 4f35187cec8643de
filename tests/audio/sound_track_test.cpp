// The sound of docs/pocket-strike.rec as lanebrook-render --audio writes it: the same bytes as
// stored, and the shape a bowler hears: silence, the roll, a burst at the pins, silence.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "audio/synth.h"
#include "hash.h"
#include "session/run_script.h"
#include "temp_dir.h"
#include "tools/lanebrook-render/render_options.h"
#include "tools/lanebrook-render/render_script.h"
#include "tools/lanebrook-render/sound_track.h"

namespace {

// The hash of the WAV file's bytes; a deliberate change of the sound changes it here.
constexpr uint64_t kPocketStrikeSoundHash = 6461698237082782181ull;

constexpr size_t kWavHeaderBytes = 44;

struct Moments {
    uint64_t thrown = 0;     // the first tick the ball rolls with any speed
    uint64_t firstPin = 0;   // the ball's first contact with a pin
    uint64_t lastSound = 0;  // the last tick that heard anything but the roll
};

Moments momentsOf(const RenderScript& script, uint64_t lastTick) {
    Moments m;
    Game game = startGame(script.hasSeed ? script.seed : 1, script.players);
    runScript(game, script.events, lastTick,
              [&](const Game&, uint64_t t, const SoundEvents& heard) {
                  for (int e = 0; e < heard.count; ++e) {
                      const SoundEvent& s = heard.event[e];
                      if (s.kind == SoundKind::kRoll && s.strength > 0 && m.thrown == 0)
                          m.thrown = t + 1;  // sample tick 0 is the world before tick 0
                      if (s.kind == SoundKind::kBallPin && m.firstPin == 0) m.firstPin = t + 1;
                      if (s.kind != SoundKind::kRoll) m.lastSound = t + 1;
                  }
                  return true;
              });
    return m;
}

// The left and right samples of ticks [from, to), as numbers.
std::vector<int16_t> ticks(const std::vector<uint8_t>& wav, uint64_t from, uint64_t to) {
    std::vector<int16_t> out((to - from) * kFramesPerTick * 2);
    std::memcpy(out.data(), wav.data() + kWavHeaderBytes + from * kFramesPerTick * 4,
                out.size() * 2);
    return out;
}

int peak(const std::vector<int16_t>& samples) {
    int p = 0;
    for (int16_t s : samples) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

class PocketStrikeSound : public ::testing::Test {
protected:
    void SetUp() override {
        script = readRenderScript(LANEBROOK_POCKET_STRIKE);
        ASSERT_TRUE(script.ok) << script.error;
        ASSERT_TRUE(script.hasEnd);
        lastTick = script.endTicks;
        std::string error;
        ASSERT_TRUE(writeSoundTrack(script, script.hasSeed ? script.seed : 1, lastTick,
                                    dir.file("strike.wav"), error))
            << error;
        bool exists = false;
        wav = dir.read("strike.wav", exists);
        ASSERT_TRUE(exists);
    }
    TempDir dir;
    RenderScript script;
    uint64_t lastTick = 0;
    std::vector<uint8_t> wav;
};

TEST_F(PocketStrikeSound, IsAWholeWavOfTheStoredBytes) {
    ASSERT_EQ(wav.size(), kWavHeaderBytes + (lastTick + 1) * kFramesPerTick * 4);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    Fnv1a64 hash;
    hash.add(wav.data(), wav.size());
    EXPECT_EQ(hash.value(), kPocketStrikeSoundHash);
}

TEST_F(PocketStrikeSound, SilenceThenTheRollThenABurstAtThePinsThenSilence) {
    const Moments m = momentsOf(script, lastTick);
    ASSERT_GT(m.thrown, 0u);
    ASSERT_GT(m.firstPin, m.thrown + 50);
    ASSERT_LT(m.lastSound + 300, lastTick);
    EXPECT_EQ(peak(ticks(wav, 0, m.thrown)), 0) << "silence before the throw";
    // The rumble rises as the ball gets going: its first 10 ms are quieter than later on.
    const int start = peak(ticks(wav, m.thrown, m.thrown + 10));
    const int rolling = peak(ticks(wav, m.thrown + 40, m.firstPin));
    EXPECT_GT(start, 0);
    EXPECT_GT(rolling, start);
    // Within 3 ms of the first contact the pins ring well above the rumble.
    EXPECT_GT(peak(ticks(wav, m.firstPin, m.firstPin + 3)), 2 * rolling);
    EXPECT_EQ(peak(ticks(wav, m.lastSound + 300, lastTick + 1)), 0) << "silence at rest";
}

}  // namespace

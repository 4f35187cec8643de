// The sound card's output on SDL: with no card to be had, the reason comes back to the caller,
// and stderr stays the game's own; with SDL's disk driver for a card, SDL's own thread asks for
// each buffer and the file holds it as filled.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio_output.h"
#include "tests/support/counting_fill.h"
#include "tests/support/temp_dir.h"

namespace {

void silence(void*, int16_t*, int) {}

// Opens the output, which cannot open; what it wrote to stderr meanwhile.
std::string stderrOfAFailedOpen() {
    AudioOutput output;
    std::string reason;
    testing::internal::CaptureStderr();
    const bool opened = openAudioOutput(output, 48000, 256, silence, nullptr, reason);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(opened);
    EXPECT_FALSE(reason.empty()) << "the caller is told why";
    if (opened) closeAudioOutput(output);
    return said;
}

// ALSA with an empty configuration knows no device (on any machine, card or none), and says so
// in lines of its own, "ALSA lib pcm.c:...", as it does on a machine with no sound card.
TEST(AudioOutput, AlsaSpeaksOnlyWhenAskedFor) {
    TempDir dir;
    dir.write("asound.conf", std::vector<uint8_t>{});
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", dir.file("asound.conf").c_str(), 1);

    setenv("LANEBROOK_SOUND_DEBUG", "1", 1);
    EXPECT_NE(stderrOfAFailedOpen().find("ALSA lib"), std::string::npos)
        << "asked for, ALSA's lines are there";
    unsetenv("LANEBROOK_SOUND_DEBUG");
    EXPECT_EQ(stderrOfAFailedOpen(), "");
}

// The game's terms are granted (SDL converts for a card whose differ), and what the card
// plays is each buffer as filled, in order.
TEST(AudioOutput, TheDiskDriverPlaysEachBufferAsFilled) {
    TempDir dir;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", dir.file("sound.raw").c_str(), 1);
    AudioOutput output;
    Filled filled;
    std::string reason;
    ASSERT_TRUE(openAudioOutput(output, 48000, 256, countingFill, &filled, reason)) << reason;
    EXPECT_EQ(output.sampleRate, 48000);
    EXPECT_GT(output.bufferFrames, 0);
    {
        std::unique_lock<std::mutex> lock(filled.mutex);
        ASSERT_TRUE(filled.more.wait_for(lock, std::chrono::seconds(30),
                                         [&] { return filled.buffers >= 3; }))
            << "SDL asked for no third buffer";
    }
    closeAudioOutput(output);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream file(dir.file("sound.raw"), std::ios::binary);
    const std::vector<char> bytes(std::istreambuf_iterator<char>(file), {});
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
    // Until the device is started, SDL's thread plays silence: the counting starts after it,
    // with its own 0.
    size_t start = 0;
    while (start + 1 < samples.size() && samples[start + 1] == 0) ++start;
    const size_t played = samples.size() - start;
    EXPECT_GE(played, 2u * 256) << "a buffer filled before the third was played";
    EXPECT_LE(static_cast<int>(played), filled.buffers * 2 * 256);
    for (size_t i = 0; i < played; ++i)
        ASSERT_EQ(samples[start + i], static_cast<int16_t>(i)) << "sample " << i << " played";
}

}  // namespace

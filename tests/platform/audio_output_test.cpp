// The sound card's output with no card to be had: the reason comes back to the caller, and
// stderr stays the game's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio_output.h"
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

}  // namespace

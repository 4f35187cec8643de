// The null backend's sound card: none, unless LANEBROOK_NULL_AUDIO names a file. Then a thread
// of its own, as a card's driver has, asks for each buffer once the null clock reaches its
// start and writes it there, 16-bit stereo as filled: in virtual time at the ticks' pace, so
// that a test hears what a replay of any length makes in the time its ticks take.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/audio_output.h"
#include "platform/null/null_state.h"
#include "platform/null/virtual_clock.h"

namespace {

constexpr int64_t kNsPerSecond = 1'000'000'000;
constexpr int64_t kLongestSleepNs = 10'000'000;  // how late a stop may be seen, on the real clock

// When the buffer after `frames` frames starts, on the null clock.
int64_t bufferStartNs(const AudioOutput& output, int64_t startNs, int64_t frames) {
    return startNs + frames * kNsPerSecond / output.sampleRate;
}

// Waits until the null clock reaches `atNs`; false when the card is stopped first.
bool waitForClock(int64_t atNs, const std::atomic<bool>& stopping) {
    if (nullClockVirtual()) return nullVirtualClock().waitForTime(atNs, stopping);
    while (!stopping.load()) {
        const int64_t left = atNs - nullClockNs();
        if (left <= 0) return true;
        std::this_thread::sleep_for(std::chrono::nanoseconds(std::min(left, kLongestSleepNs)));
    }
    return false;
}

// The card's thread. Asked to stop, it still writes every buffer the clock has reached: in
// virtual time the ticks may outrun it, and the sound up to the last tick is the game's.
void playIntoFile(const AudioOutput* output, NullSoundCard* card) {
    std::vector<int16_t> buffer(2 * static_cast<size_t>(output->bufferFrames));
    int64_t frames = 0;
    for (;;) {
        const int64_t due = bufferStartNs(*output, card->startNs, frames);
        if (nullClockNs() < due && !waitForClock(due, card->stopping)) return;
        output->fill(output->context, buffer.data(), output->bufferFrames);
        std::fwrite(buffer.data(), sizeof(int16_t), buffer.size(), card->file);
        frames += output->bufferFrames;
    }
}

}  // namespace

bool openAudioOutput(AudioOutput& output, int sampleRate, int bufferFrames, AudioFill fill,
                     void* context, std::string& reason) {
    output = AudioOutput{};
    const char* path = std::getenv("LANEBROOK_NULL_AUDIO");
    NullSoundCard& card = nullBackend().sound;
    if (path == nullptr || *path == '\0' || card.file != nullptr) {
        reason = "the null backend has no audio device";
        return false;
    }
    card.file = std::fopen(path, "wb");
    if (card.file == nullptr) {
        reason = std::string("the null backend's sound file ") + path + ": " + std::strerror(errno);
        return false;
    }
    output.playing = true;
    output.sampleRate = sampleRate;
    output.bufferFrames = bufferFrames;
    output.device = 1;
    output.fill = fill;
    output.context = context;
    card.stopping.store(false);
    card.startNs = nullClockNs();
    card.thread = std::thread(playIntoFile, &output, &card);
    return true;
}

void closeAudioOutput(AudioOutput& output) {
    if (!output.playing) return;
    NullSoundCard& card = nullBackend().sound;
    card.stopping.store(true);
    if (nullClockVirtual()) nullVirtualClock().wake();
    card.thread.join();
    std::fclose(card.file);
    card.file = nullptr;
    output = AudioOutput{};
}

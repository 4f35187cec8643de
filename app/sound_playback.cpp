// The live sound: the audio thread drains what the tick handed over, then renders.
#include "app/sound_playback.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/run_stats.h"
#include "play/tick.h"

namespace {

// 256 frames, 5.3 ms at 48 kHz: short enough to keep contact to sound well under 30 ms, long
// enough for a card whose thread wakes late now and then.
constexpr int kBufferFrames = 256;

int64_t steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double percentileMs(const SoundLatency& latency, double fraction) {
    const auto wanted = static_cast<uint64_t>(fraction * static_cast<double>(latency.count));
    uint64_t seen = 0;
    for (int i = 0; i < SoundLatency::kBuckets; ++i) {
        seen += latency.bucket[i];
        if (seen > wanted) return static_cast<double>((i + 1) * SoundLatency::kBucketNs) * 1e-6;
    }
    return static_cast<double>(latency.maxNs) * 1e-6;
}

}  // namespace

bool SoundPlayback::start(int volume) {
    setVolume(volume);
    std::string reason;
    if (openAudioOutput(output_, kSampleRate, kBufferFrames, fill, this, reason)) return true;
    std::fprintf(stderr, "lanebrook: no sound, playing silently: %s\n", reason.c_str());
    return false;
}

void SoundPlayback::setVolume(int volume) {
    volume_.store(std::clamp(volume, 0, 100), std::memory_order_relaxed);
}

void SoundPlayback::stop() {
    bufferFrames_ = output_.bufferFrames;
    closeAudioOutput(output_);
}

void SoundPlayback::hand(const SoundEvents& heard) {
    if (!output_.playing || heard.count == 0) return;
    const int64_t now = steadyNowNs();
    for (int i = 0; i < heard.count; ++i)
        if (!queue_.push(Handed{heard.event[i], now})) ++dropped_;
}

// A contact's wait ends now: the buffer being filled starts with it.
void SoundPlayback::takeHanded(int64_t nowNs) {
    Handed handed;
    while (queue_.pop(handed)) {
        hearSound(synth_, handed.event);
        if (handed.event.kind == SoundKind::kRoll) continue;
        const int64_t waitNs = nowNs - handed.stampNs;
        latency_.maxNs = std::max(latency_.maxNs, waitNs);
        ++latency_.bucket[std::clamp<int64_t>(waitNs / SoundLatency::kBucketNs, 0,
                                              SoundLatency::kBuckets - 1)];
        ++latency_.count;
    }
}

void SoundPlayback::fill(void* context, int16_t* out, int frames) {
    auto& playback = *static_cast<SoundPlayback*>(context);
    playback.takeHanded(steadyNowNs());
    renderSound(playback.synth_, out, frames);
    const int volume = playback.volume_.load(std::memory_order_relaxed);
    for (int i = 0; i < 2 * frames; ++i) out[i] = static_cast<int16_t>(out[i] * volume / 100);
}

// A sample written now is heard once the card has played the buffer before it: the device's
// buffer is added to the wait measured.
void SoundPlayback::printLatency() const {
    if (!statsWanted() || bufferFrames_ == 0) return;
    const double bufferMs = 1000.0 * bufferFrames_ / kSampleRate;
    std::fprintf(stderr,
                 "lanebrook sound: %llu contacts, tick to buffer p50 %.1f ms p99 %.1f ms max "
                 "%.1f ms, device buffer %d frames (%.1f ms): contact to sound at most %.1f ms; "
                 "%llu events dropped\n",
                 static_cast<unsigned long long>(latency_.count), percentileMs(latency_, 0.5),
                 percentileMs(latency_, 0.99), static_cast<double>(latency_.maxNs) * 1e-6,
                 bufferFrames_, bufferMs, static_cast<double>(latency_.maxNs) * 1e-6 + bufferMs,
                 static_cast<unsigned long long>(dropped_));
}


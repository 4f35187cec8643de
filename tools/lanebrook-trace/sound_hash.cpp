// FNV-1a over the samples' little-endian bytes, the bytes of a WAV file's data.
#include "tools/lanebrook-trace/sound_hash.h"

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

}  // namespace

SoundHash::SoundHash() : value_(kFnvOffset) { addTick(); }

void SoundHash::hear(const SoundEvents& heard) {
    for (int e = 0; e < heard.count; ++e) hearSound(synth_, heard.event[e]);
    addTick();
}

void SoundHash::addTick() {
    int16_t frames[kFramesPerTick * 2];
    renderSound(synth_, frames, kFramesPerTick);
    for (int16_t sample : frames) {
        const auto bits = static_cast<uint16_t>(sample);
        value_ = (value_ ^ (bits & 0xFFu)) * kFnvPrime;
        value_ = (value_ ^ (bits >> 8)) * kFnvPrime;
    }
}

// The lane's sound, live: the tick hands each step's sound events over a queue with no lock,
// and the audio thread takes them and makes the sound. Neither thread ever waits for the
// other: a full queue drops the event (counted), an empty one plays on what rings.
#pragma once

#include <atomic>
#include <cstdint>

#include "audio/synth.h"
#include "platform/audio_output.h"
#include "play/game.h"
#include "play/spsc_ring.h"
#include "play/tick_input.h"
#include "sim/sound_events.h"

// From contact to the first sample written for it, gathered by the audio thread.
struct SoundLatency {
    static constexpr int kBuckets = 1000;
    static constexpr int64_t kBucketNs = 100'000;  // 0.1 ms a bucket; 99.9 ms on in the last
    uint64_t count = 0;
    int64_t maxNs = 0;
    uint64_t bucket[kBuckets] = {};
};

class SoundPlayback {
public:
    // Opens the sound card; without one the game plays silently, and stderr says why, once
    // (false then). `volume` is 0 to 100.
    bool start(int volume);
    // From the next buffer on; 0 to 100.
    void setVolume(int volume);
    // The audio thread's last call has returned when this returns.
    void stop();
    // Timer thread only: what one tick's step made heard, stamped with the time now.
    void hand(const SoundEvents& heard);
    // On stderr, once stopped: the latency from a contact's tick to the sound card.
    void printLatency() const;

private:
    struct Handed {
        SoundEvent event;
        int64_t stampNs;  // steady clock, when the tick handed it over
    };
    static void fill(void* context, int16_t* out, int frames);
    void takeHanded(int64_t nowNs);

    SpscRing<Handed, 8192> queue_;  // a few seconds of a strike's events
    Synth synth_ = makeSynth();
    AudioOutput output_;
    std::atomic<int> volume_{0};  // set by the game's thread, read by the audio thread
    int bufferFrames_ = 0;  // as the device granted it, kept for the figures
    uint64_t dropped_ = 0;  // the timer thread's
    SoundLatency latency_;  // the audio thread's
};


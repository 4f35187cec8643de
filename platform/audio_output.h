// The sound card's stream: 16-bit stereo at a rate the caller asks for, each buffer filled by
// a function that runs on the audio system's own thread whenever the card wants more (in a
// browser, on the page's one thread, between its frames).
#pragma once

#include <cstdint>
#include <string>

// Runs on the audio thread: `frames` frames, left and right interleaved, into
// out[0 .. 2 * frames). It must never wait (no lock, no allocation, no blocking call): the
// card would run dry.
using AudioFill = void (*)(void* context, int16_t* out, int frames);

// Stays where it is while open: the audio thread reaches the fill function through it.
struct AudioOutput {
    bool playing = false;  // the device takes sound now (a browser's, after the first click)
    int sampleRate = 0;    // as the device granted it
    int bufferFrames = 0;  // frames the device asks for at a time, as granted
    uint32_t device = 0;   // the backend's handle
    AudioFill fill = nullptr;
    void* context = nullptr;
};

// Opens the default device for `sampleRate` frames a second, about `bufferFrames` at a time,
// and starts it calling `fill`. False, with the backend's reason, when there is no device or
// it refuses those terms; nothing is called then.
bool openAudioOutput(AudioOutput& output, int sampleRate, int bufferFrames, AudioFill fill,
                     void* context, std::string& reason);
// Stops the calls (the last one has returned when this returns) and closes the device.
void closeAudioOutput(AudioOutput& output);

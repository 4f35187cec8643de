// The web backend's sound output: Web Audio on the page's one thread. A ScriptProcessorNode
// calls back on the main thread, between animation frames, so its callback can call the
// game's fill function directly; an AudioWorklet runs on a thread of its own, which cannot
// call into this single-threaded program.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio_output.h"

namespace {

// A ScriptProcessorNode takes a power of two from 256 to 16384 frames. Its calls wait while
// the main thread runs the ticks and draws a frame (up to a frame of 60 Hz, 800 frames at
// 48 kHz), so a shorter buffer than this one runs dry.
constexpr int kShortestBuffer = 1024;
constexpr int kLongestBuffer = 16384;
// The page's one context, as AudioOutput names it.
constexpr uint32_t kPageSound = 1;

int nodeBufferFrames(int asked) {
    int frames = kShortestBuffer;
    while (frames < asked && frames < kLongestBuffer) frames *= 2;
    return frames;
}

// Makes the page's AudioContext at `sampleRate` and starts its node calling the fill through
// lanebrook_fill_sound into `samples` (2 * `frames` of them). Browsers hold a context
// suspended until the player's first click or key on the page: it is resumed then, and
// lanebrook_sound_runs says when it runs. False, with the reason in `reason` (`reasonSize`
// bytes), when the browser makes none.
EM_JS(bool, startPageSound, (AudioOutput* output, int sampleRate, int frames, int16_t* samples,
                            char* reason, int reasonSize), {
    const Context = window.AudioContext || window.webkitAudioContext;
    let audio;
    try {
        if (!Context) throw new Error('this browser has no Web Audio');
        audio = new Context({ sampleRate: sampleRate, latencyHint: 'interactive' });
    } catch (e) {
        stringToUTF8('the browser gives no sound at ' + sampleRate + ' Hz: ' + e.message, reason,
                     reasonSize);
        return false;
    }
    const figures = Module.lanebrookSoundFigures ||
                    (Module.lanebrookSoundFigures = { buffers: 0, loudSamples: 0, peak: 0 });
    const node = audio.createScriptProcessor(frames, 0, 2);
    node.onaudioprocess = (event) => {
        const left = event.outputBuffer.getChannelData(0);
        const right = event.outputBuffer.getChannelData(1);
        const count = Math.min(left.length, frames);
        Module['_lanebrook_fill_sound'](output, samples, count);
        const first = samples >> 1;
        for (let i = 0; i < count; ++i) {
            const l = HEAP16[first + 2 * i];
            const r = HEAP16[first + 2 * i + 1];
            left[i] = l / 32768;
            right[i] = r / 32768;
            figures.loudSamples += (l !== 0) + (r !== 0);
            figures.peak = Math.max(figures.peak, Math.abs(l), Math.abs(r));
        }
        ++figures.buffers;
    };
    node.connect(audio.destination);
    const resume = () => audio.resume();
    const told = () => Module['_lanebrook_sound_runs'](output, audio.state === 'running' ? 1 : 0);
    audio.onstatechange = told;
    told();
    for (const type of ['pointerdown', 'keydown']) document.addEventListener(type, resume, true);
    Module.lanebrookSound = { audio: audio, node: node, resume: resume, samples: samples };
    return true;
});

// Stops the node's calls and closes the context; gives back the samples it was started with.
EM_JS(int16_t*, stopPageSound, (), {
    const sound = Module.lanebrookSound;
    delete Module.lanebrookSound;
    for (const type of ['pointerdown', 'keydown'])
        document.removeEventListener(type, sound.resume, true);
    sound.audio.onstatechange = null;
    sound.node.onaudioprocess = null;
    sound.node.disconnect();
    sound.audio.close();
    return sound.samples;
});

}  // namespace

// The page holds one context at a time: a second open is refused until the first is closed.
bool openAudioOutput(AudioOutput& output, int sampleRate, int bufferFrames, AudioFill fill,
                     void* context, std::string& reason) {
    if (output.device != 0) {
        reason = "the page's sound is open already";
        return false;
    }
    output = AudioOutput{};
    output.fill = fill;
    output.context = context;
    output.sampleRate = sampleRate;
    output.bufferFrames = nodeBufferFrames(bufferFrames);
    auto* samples = new int16_t[2 * static_cast<std::size_t>(output.bufferFrames)]();
    char why[200] = "";
    if (!startPageSound(&output, sampleRate, output.bufferFrames, samples, why,
                        static_cast<int>(sizeof why))) {
        delete[] samples;
        output = AudioOutput{};
        reason = why;
        return false;
    }
    output.device = kPageSound;
    return true;
}

void closeAudioOutput(AudioOutput& output) {
    if (output.device != kPageSound) return;
    delete[] stopPageSound();
    output = AudioOutput{};
}

// The node's calls and the context's changes, from startPageSound's JavaScript.
extern "C" {

EMSCRIPTEN_KEEPALIVE void lanebrook_fill_sound(AudioOutput* output, int16_t* samples,
                                               int frames) {
    output->fill(output->context, samples, frames);
}

EMSCRIPTEN_KEEPALIVE void lanebrook_sound_runs(AudioOutput* output, int running) {
    output->playing = running != 0;
}

}  // extern "C"

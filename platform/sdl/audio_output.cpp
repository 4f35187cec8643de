// The sound card through SDL's audio: SDL runs the fill function on a thread of its own.
#include "platform/audio_output.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>

namespace {

// ALSA's error handler, as alsa/error.h declares it; set through the library SDL loads.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// With no sound card ALSA writes a line to stderr for each device SDL tries ("ALSA lib
// pcm.c:...") before the game can say its one line of why it plays silently. Those lines are
// kept off stderr unless LANEBROOK_SOUND_DEBUG asks for them. SDL loads libasound itself when
// it starts its audio; loaded here first, it is the same library, and stays loaded.
void keepAlsaQuiet() {
    const char* debug = std::getenv("LANEBROOK_SOUND_DEBUG");
    if (debug != nullptr && *debug != '\0') return;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) return;  // no ALSA: nothing to keep quiet
    const auto set =
        reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set != nullptr) set(ignoreAlsaError);
}

void SDLCALL onAudio(void* userdata, Uint8* stream, int bytes) {
    const auto* output = static_cast<const AudioOutput*>(userdata);
    constexpr int kBytesPerFrame = 2 * static_cast<int>(sizeof(int16_t));
    output->fill(output->context, reinterpret_cast<int16_t*>(stream), bytes / kBytesPerFrame);
}

}  // namespace

bool openAudioOutput(AudioOutput& output, int sampleRate, int bufferFrames, AudioFill fill,
                     void* context, std::string& reason) {
    keepAlsaQuiet();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    output.fill = fill;
    output.context = context;
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = onAudio;
    want.userdata = &output;
    SDL_AudioSpec have{};
    // The rate, format and channels must be ours (SDL converts when the card's differ: the
    // sound is made for one rate); the buffer may be the device's own.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0) {
        reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    output.playing = true;
    output.sampleRate = have.freq;
    output.bufferFrames = have.samples;
    output.device = device;
    SDL_PauseAudioDevice(device, 0);  // the first call comes after this: the fields are set
    return true;
}

void closeAudioOutput(AudioOutput& output) {
    if (!output.playing) return;
    SDL_CloseAudioDevice(output.device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    output = AudioOutput{};
}

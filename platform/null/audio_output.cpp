// No sound card in the null backend: the game plays silently and says why.
#include "platform/audio_output.h"

bool openAudioOutput(AudioOutput& output, int, int, AudioFill, void*, std::string& reason) {
    output = AudioOutput{};
    reason = "the null backend has no audio device";
    return false;
}

void closeAudioOutput(AudioOutput& output) { output = AudioOutput{}; }

// The sound track: the script run with hearing, the synthesizer fed tick by tick, the samples
// streamed into a staged WAV file (its size is known before the first sample).
#include "tools/lanebrook-render/sound_track.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "audio/synth.h"
#include "audio/wav.h"
#include "session/run_script.h"
#include "tools/lanebrook-render/staged_file.h"

namespace {

constexpr uint64_t kTicksPerChunk = 1000;  // a second of sound written at a time
// The largest data chunk a WAV's 32-bit sizes can hold: about 6 hours at 48 kHz stereo.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - 36;

// A folder's descriptor, closed when it goes.
struct Folder {
    int fd = -1;
    ~Folder() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

bool writeSoundTrack(const RenderScript& script, uint32_t seed, uint64_t lastTick,
                     const std::string& path, std::string& error) {
    const uint64_t frames = (lastTick + 1) * kFramesPerTick;
    const uint64_t dataBytes = frames * 2 * sizeof(int16_t);
    if (dataBytes > kMaxDataBytes) {
        error = "--audio: " + std::to_string(lastTick + 1) +
                " ticks are more sound than a WAV file holds: give a smaller --to";
        return false;
    }
    const std::filesystem::path file(path);
    const std::string dir = file.has_parent_path() ? file.parent_path().string() : ".";
    Folder folder;
    folder.fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.fd < 0) {
        error = "--audio: cannot open the folder " + dir + ": " + std::strerror(errno);
        return false;
    }
    StagedFile wav;
    if (!wav.create(folder.fd, dir, file.filename().string(), error)) return false;
    // The header of no samples, given the sizes of all of them: they follow chunk by chunk.
    std::vector<uint8_t> header = wavFile({}, kSampleRate, 2);
    const uint32_t riffSize = static_cast<uint32_t>(36 + dataBytes);
    const uint32_t dataSize = static_cast<uint32_t>(dataBytes);
    for (int i = 0; i < 4; ++i) {
        header[4 + i] = static_cast<uint8_t>(riffSize >> (8 * i));
        header[40 + i] = static_cast<uint8_t>(dataSize >> (8 * i));
    }
    if (!wav.append(header.data(), header.size(), error)) return false;

    Game game = startGame(seed, script.players);
    Synth synth = makeSynth();
    std::vector<int16_t> samples;
    samples.reserve(kTicksPerChunk * kFramesPerTick * 2);
    std::vector<uint8_t> bytes;
    bool written = true;
    auto flush = [&]() {
        bytes = wavFile(samples, kSampleRate, 2);
        samples.clear();
        constexpr size_t kHeaderBytes = 44;
        return wav.append(bytes.data() + kHeaderBytes, bytes.size() - kHeaderBytes, error);
    };
    // The sound of tick 0 is the world before the first step: at rest, silence.
    samples.resize(kFramesPerTick * 2);
    renderSound(synth, samples.data(), kFramesPerTick);
    runScript(game, script.events, lastTick, [&](const Game&, uint64_t, const SoundEvents& heard) {
        for (int e = 0; e < heard.count; ++e) hearSound(synth, heard.event[e]);
        const size_t at = samples.size();
        samples.resize(at + kFramesPerTick * 2);
        renderSound(synth, samples.data() + at, kFramesPerTick);
        if (samples.size() >= kTicksPerChunk * kFramesPerTick * 2) written = flush();
        return written;
    });
    if (!written) return false;
    if (!samples.empty() && !flush()) return false;
    return wav.commit(error);
}

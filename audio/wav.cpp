// The WAV file: a RIFF chunk holding "fmt " (PCM) and "data".
#include "audio/wav.h"

namespace {

// Writes v least significant byte first, so the file is little-endian whatever the machine's own
// order.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Writes the four letters without the string literal's terminating zero.
void putTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples, uint32_t sampleRate,
                             uint16_t channels) {
    constexpr uint16_t kBytesPerSample = 2;
    constexpr uint32_t kHeaderAfterRiff = 36;  // "WAVE", the fmt chunk, the data chunk's head
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    std::vector<uint8_t> out;
    // 44 is the whole header: the 8 bytes of "RIFF" and its size, then the 36 after them.
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size counts every byte after this field; for 96 stereo samples that is 36 + 192 =
    // 228.
    put32(out, kHeaderAfterRiff + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, sampleRate);
    // Bytes a second, for example 48000 x 2 x 2 = 192000.
    put32(out, sampleRate * channels * kBytesPerSample);
    // Bytes per frame: 4 for stereo.
    put16(out, static_cast<uint16_t>(channels * kBytesPerSample));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    // The cast keeps the two's-complement bits, so negative samples come out unchanged.
    for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
    return out;
}

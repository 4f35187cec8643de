// A WAV file of 16-bit PCM: the RIFF header and the samples, little-endian on every machine.
#pragma once

#include <cstdint>
#include <vector>

// The whole file for `samples`, left and right interleaved, at `sampleRate` frames a second.
std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples, uint32_t sampleRate,
                             uint16_t channels);

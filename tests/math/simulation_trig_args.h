// The arguments the simulation gives sin, cos and acos (simulation_trig_args.bin), read by
// the tests of exact_trig, its benchmark and trig_results_hash.
//
// Every distinct argument math/quaternion.cpp gave std::sin, std::cos and std::acos while
// lanebrook-trace ran the six stored games (tests/tools/lanebrook-trace/scripts/*.txt and
// docs/pocket-strike.rec), and a sample of those of a throw sweep (`0 cursor X 240`,
// `0 lclick`, X = 160..480, seed 1, 6000 ticks each): every 28th of the 2.5 million distinct sin
// and cos arguments above 2^-27 not already among the games', every 18th of the 0.72 million
// acos ones. Made by scripts/gather-trig-args.sh, with a copy of the tree whose quaternion.cpp
// writes each argument to a file. Format: two little-endian uint32 counts (sin and cos
// arguments, acos arguments), then the arguments as little-endian IEEE doubles, each list
// sorted by bit pattern.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

struct SimulationTrigArgs {
    std::vector<double> sinCos;
    std::vector<double> acos;
    bool whole = false;  // the file was there and held every argument its counts promise
};

inline bool readLittleEndian(std::FILE* f, int bytes, uint64_t& out) {
    unsigned char b[8];
    if (std::fread(b, 1, bytes, f) != static_cast<size_t>(bytes)) return false;
    out = 0;
    for (int i = bytes - 1; i >= 0; --i) out = (out << 8) | b[i];
    return true;
}

inline SimulationTrigArgs readSimulationTrigArgs(const char* path) {
    SimulationTrigArgs args;
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return args;
    uint64_t counts[2];
    bool ok = readLittleEndian(f, 4, counts[0]) && readLittleEndian(f, 4, counts[1]);
    for (int list = 0; ok && list < 2; ++list) {
        for (uint64_t i = 0; ok && i < counts[list]; ++i) {
            uint64_t bits = 0;
            ok = readLittleEndian(f, 8, bits);
            double x;
            std::memcpy(&x, &bits, sizeof x);
            if (ok) (list == 0 ? args.sinCos : args.acos).push_back(x);
        }
    }
    std::fclose(f);
    args.whole = ok;
    return args;
}

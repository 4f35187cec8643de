// The fingerprint of a world: FNV-1a (64 bits) over every field of the ball and the pins, one
// by one in the order of visitWorldFields, never the padding; a zero's sign is no part of it.
// The game's hash (play/game_hash.h) goes on from it with the rules' state.
#pragma once

#include <cstdint>
#include <cstring>

#include "sim/world.h"

class FieldHash {
public:
    template <typename T>
    void add(T value) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001B3ull;
    }
    void add(float v) { add<float>(v == 0.0f ? 0.0f : v); }
    void add(double v) { add<double>(v == 0.0 ? 0.0 : v); }
    void add(const Quaternion& q) {
        add(q.w);
        add(q.x);
        add(q.y);
        add(q.z);
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

// The ball and the pins; not the random state, which only the game's hash takes in.
uint64_t hashWorld(const World& world);
// The same walk into `hash`, for a fingerprint that goes on from the world.
void addWorld(FieldHash& hash, const World& world);

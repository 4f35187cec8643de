// FNV-1a, 64 bits: the tests' fingerprint of a world or of a tool's output, fed byte by byte.
#pragma once

#include <cstdint>
#include <string_view>

class Fnv1a64 {
public:
    void add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001B3ull;
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

inline uint64_t fnv1a64(std::string_view text) {
    Fnv1a64 hash;
    hash.add(text.data(), text.size());
    return hash.value();
}

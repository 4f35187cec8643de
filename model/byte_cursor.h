// A bounds-checked reader of little-endian fields from one memory buffer.
//
// Every read checks the bytes left; a read past the end yields zero and marks the cursor
// failed for good, so a parser can read a whole record and test ok() once afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class ByteCursor {
public:
    ByteCursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool ok() const { return ok_; }
    size_t remaining() const { return size_ - offset_; }

    // True when count records of recordSize bytes fit in what is left (no overflow).
    bool fits(size_t count, size_t recordSize) const {
        return recordSize == 0 || count <= remaining() / recordSize;
    }

    void skip(size_t count) { take(count); }

    uint8_t u8() {
        const uint8_t* p = take(1);
        return p ? p[0] : 0;
    }

    int8_t i8() { return static_cast<int8_t>(u8()); }

    uint16_t u16() {
        const uint8_t* p = take(2);
        return p ? static_cast<uint16_t>(p[0] | (p[1] << 8)) : 0;
    }

    uint32_t u32() {
        const uint8_t* p = take(4);
        if (!p) return 0;
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
               (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    }

    int32_t i32() { return static_cast<int32_t>(u32()); }

    float f32() {
        const uint32_t bits = u32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // The next count bytes in place, or nullptr (and failed) when fewer are left.
    const uint8_t* bytes(size_t count) { return take(count); }

private:
    const uint8_t* take(size_t count) {
        if (!ok_ || count > remaining()) {
            ok_ = false;
            return nullptr;
        }
        const uint8_t* p = data_ + offset_;
        offset_ += count;
        return p;
    }

    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
    bool ok_ = true;
};

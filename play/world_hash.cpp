// The final-world fingerprint shared by the game's recording and the replay tool.
#include "play/world_hash.h"

#include <cstdio>
#include <cstring>

#include "play/control_state.h"
#include "sim/random.h"
#include "sim/world_fields.h"

namespace {

// Folds every world field, the control settings and key latches, the tick count and the random
// state into one 64-bit FNV-1a value, and formats it as text. visitWorldFields hands each field to
// a FieldHash, whose add overload is chosen by the field's type. The order of the add calls is
// part of the value, so both the recording and the replay tool must hash in the same order.
class FieldHash {
public:
    template <typename T>
    void add(T value) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        // Each byte is XORed in, then multiplied by the 64-bit FNV prime.
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001B3ull;
    }
    // -0.0f compares equal to 0.0f, so it is swapped for +0.0f and both zeros give the same bytes.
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

}  // namespace

uint64_t finalWorldHash() {
    FieldHash h;
    visitWorldFields(h);
    h.add(controlState.cameraPitch.load());
    h.add(controlState.showCollisionSpheres.load());
    h.add(controlState.tickCount.load());
    h.add(controlState.stepDivisor.load());
    h.add(controlState.sphereKeyLatch);
    h.add(controlState.resetKeyLatch);
    h.add(controlState.upKeyRepeat);
    h.add(controlState.downKeyRepeat);
    h.add(randomState());
    return h.value();
}

std::string worldHashText(uint64_t hash) {
    // 16 hex digits and the NUL.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

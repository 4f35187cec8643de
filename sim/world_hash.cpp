// The world's fingerprint.
#include "sim/world_hash.h"

#include "sim/world_fields.h"

void addWorld(FieldHash& hash, const World& world) { visitWorldFields(world, hash); }

// A fresh FieldHash for each call, so the value depends only on the world's ball and pin fields.
uint64_t hashWorld(const World& world) {
    FieldHash hash;
    addWorld(hash, world);
    return hash.value();
}

// What the step makes heard: the contacts and landings of one physics step as plain values,
// for whoever turns them into sound. Collecting them reads the world and never writes it.
//
// Strengths are in the simulation's own units (distance per step, or degrees per step for a
// pin's tip); x is across the lane, in world units, where the sound comes from.
#pragma once

#include <cstdint>

#include "sim/world.h"

enum class SoundKind : int16_t {
    kRoll,         // the ball rolling: strength its speed; every step while it rolls
    kBallPin,      // the ball strikes a pin: strength the ball's speed measure at the contact
    kPinPin,       // two pins meet: strength the sum of their speed measures
    kPinToDeck,    // a tipping pin comes down flat on the deck: strength its tip rate
    kBallIntoPit,  // the ball lands on the pit's floor: strength its falling speed
    kPinIntoPit,   // a pin lands in the pit: strength its falling speed
    kBackWall,     // the ball hits the pit's back wall: strength its speed along the lane
    kPinToWall,    // a pin bounces off a side wall: strength its speed across the lane
};
constexpr int kSoundKinds = 8;

enum class RollSurface : int16_t { kLane, kGutter };

struct SoundEvent {
    uint64_t tick;  // the tick whose step made it, as the collector's caller numbers them
    SoundKind kind;
    RollSurface surface;  // read for kRoll only
    int16_t pinA;         // the pin struck or landing, else -1
    int16_t pinB;         // the other pin of kPinPin, else -1
    float strength;
    float x;
};

// A fixed list, filled by stepSimulation when one is passed: no allocation in the step. A
// step hears a few dozen things at most; what does not fit is counted, not kept.
struct SoundEvents {
    static constexpr int kCapacity = 64;
    uint64_t tick = 0;  // stamped on every event added
    int count = 0;
    int dropped = 0;
    SoundEvent event[kCapacity];

    // Empties the list for the step of tick `t`.
    void clear(uint64_t t) {
        tick = t;
        count = 0;
        dropped = 0;
    }
    void add(SoundKind kind, float strength, float x, int pinA = -1, int pinB = -1,
             RollSurface surface = RollSurface::kLane) {
        if (count == kCapacity) {
            ++dropped;
            return;
        }
        event[count++] = SoundEvent{
            tick,     kind, surface, static_cast<int16_t>(pinA), static_cast<int16_t>(pinB),
            strength, x};
    }
};

// The few fields of the world before a step that its sounds compare with: every step takes
// them, so they are kept apart rather than in a copy of the whole world, ten times the size.
struct HeardBefore {
    struct Ball {
        float vz;
        float dropSpeed;
        int16_t phase;
        int16_t atBackWall;
    };
    struct Pin {
        float x;
        float vx;
        float dropSpeed;
        float tiltX;
        float tiltZ;
        float tiltRateX;
        float tiltRateZ;
        int16_t offDeck;
    };
    Ball ball;
    Pin pins[kPinCount];
};
HeardBefore heardBefore(const World& world);

// What changed from `before` to `after`, one step apart, that makes a sound: the roll, the
// ball at the back wall and in the pit, pins coming down on the deck, bouncing off a side
// wall and landing in the pit.
// The contacts themselves are heard where they happen (sim/contacts.h).
void hearChanges(const HeardBefore& before, const World& after, SoundEvents& heard);

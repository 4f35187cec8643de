// The physics step: ten sub-steps in a fixed order, each reading what the earlier ones wrote.
#include "sim/step.h"

#include "math/float_rules.h"
#include "sim/ball_motion.h"
#include "sim/contacts.h"
#include "sim/pin_motion.h"
#include "sim/world.h"

namespace {

void runSubSteps(World& world, SoundEvents* heard) {
    dampBall(world.ball);
    advanceBall(world.ball);
    spinBall(world.ball);
    limitBall(world.ball);
    slidePins(world);
    tiltPins(world);
    clearContactFlags(world);
    placeCollisionSpheres(world);
    // Contacts come last: what they change moves the bodies in the next step.
    strikePinsWithBall(world, heard);
    resolvePinPairs(world.pins, heard);
}

}  // namespace

void stepSimulation(World& world, SoundEvents* heard) {
    if (heard == nullptr) {
        runSubSteps(world, nullptr);
        return;
    }
    // Landings and the roll show in what changed: what they compare is kept from before.
    const HeardBefore before = heardBefore(world);
    runSubSteps(world, heard);
    hearChanges(before, world, *heard);
}

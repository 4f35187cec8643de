// The tick's picture and the window's input to the tick.
#include "app/picture.h"

#include <cstdint>

#include "platform/pointer_capture.h"
#include "play/tick.h"

bool samePicture(const Picture& a, const Picture& b) {
    return sameFrameView(a.scene, b.scene) && sameSheet(a.sheet, b.sheet);
}

Picture pictureOf(const Game& game, SheetOfGame& sheets, bool replaying) {
    // `sheets` carries the score sheet from one tick to the next.
    Picture picture{frameViewOf(shownWorld(game), game.cameraPitch, showsCollisionSpheres(game)),
                    sheets.of(game)};
    // The sign changes only when a sheet is shown, meaning it has players.
    if (replaying && picture.sheet.playerCount > 0) picture.sheet.keys = SheetKeys::Replaying;
    picture.scene.holdPinDeckInView = holdsPinDeckInView(game);
    return picture;
}

TickInput windowInputOf(InputMailbox& mailbox, const Game& game) {
    TickInput input = mailbox.take();
    if (readsPointer(game)) {
        input.pointerRead = true;
        // The sum is taken in uint32_t, so a negative motion such as -5 wraps to the home position
        // minus 5 once it is cast back to int32_t.
        input.pointerX = static_cast<int32_t>(static_cast<uint32_t>(kPointerHomeX) +
                                              static_cast<uint32_t>(takePointerMotionX()));
    }
    return input;
}

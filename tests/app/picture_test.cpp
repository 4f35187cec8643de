// A tick's picture: in a recording's replay the sheet's sign shows the replay's own keys, since
// the clicks and R of the recorded game do nothing there; in play it shows the game's.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/picture.h"
#include "play/game.h"

namespace {

TEST(Picture, AReplaysSignShowsItsPaceKeysAndEscape) {
    const Game frames = startGame(3, {"Ann"});
    SheetOfGame sheets;
    EXPECT_EQ(pictureOf(frames, sheets, false).sheet.keys, SheetKeys::Throw);
    const Picture replayed = pictureOf(frames, sheets, true);
    ASSERT_EQ(replayed.sheet.keys, SheetKeys::Replaying);
    const SheetKeyLines lines = sheetKeyLines(replayed.sheet.keys);
    EXPECT_STREQ(lines.click, "Up/Dn  pace");
    EXPECT_STREQ(lines.r, "Esc  end");
    // Free play has no sheet, so no sign, replayed or not.
    const Game freePlay = startGame(3, {});
    SheetOfGame none;
    EXPECT_EQ(pictureOf(freePlay, none, true).sheet.keys, SheetKeys::None);
}

}  // namespace

// The score sheet the browser's page writes in HTML: every field of the view, as JSON.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/sheet_json.h"

namespace {

// Builds a sheet where nothing is known yet: value-initialised, then -1 marks each unknown number
// (counted player, counted pins, each row's game total and each frame's total), and sheetJson
// writes those as -1, as the expected "total":-1 entries show.
ScoreSheetView emptySheet(int players) {
    ScoreSheetView sheet{};
    sheet.playerCount = static_cast<int16_t>(players);
    sheet.countedPlayer = -1;
    sheet.countedPins = -1;
    for (SheetRow& row : sheet.rows) {
        row.gameTotal = -1;
        for (SheetFrame& frame : row.frames) frame.total = -1;
    }
    return sheet;
}

// A player count of zero is how free play arrives, and the whole sheet then comes out as the JSON
// literal null instead of an object.
TEST(SheetJson, FreePlayHasNoSheet) { EXPECT_EQ(sheetJson(emptySheet(0)), "null"); }

TEST(SheetJson, EveryFieldOfARowAndTheTurn) {
    ScoreSheetView sheet = emptySheet(2);
    sheet.playerUp = 1;
    sheet.countedPlayer = 0;
    sheet.countedPins = 8;
    sheet.keys = SheetKeys::NextBall;
    // The name holds a quote and a backslash so both escapes are checked: A"n\n must come out as
    // "A\"n\\n".
    std::strcpy(sheet.rows[0].name, "A\"n\\n");
    std::strcpy(sheet.rows[1].name, "Bo");
    // Marks with character 0 add nothing to the output, so the first frame gives "X" with one
    // split entry and the second "8/" with two, split only on the 8.
    sheet.rows[0].frames[0] = SheetFrame{{{'X', false}, {0, false}, {0, false}}, 20};
    sheet.rows[0].frames[1] = SheetFrame{{{'8', true}, {'/', false}, {0, false}}, -1};
    const std::string json = sheetJson(sheet);
    // A frame with no throws yet; each row has ten frames, so the loops pad the first row from its
    // third frame and the second row from its second.
    const std::string unknown = "{\"marks\":\"\",\"splits\":[],\"total\":-1}";
    std::string firstRowFrames = "{\"marks\":\"X\",\"splits\":[false],\"total\":20},"
                                 "{\"marks\":\"8/\",\"splits\":[true,false],\"total\":-1}";
    std::string secondRowFrames = unknown;
    for (int i = 2; i < 10; ++i) firstRowFrames += "," + unknown;
    for (int i = 1; i < 10; ++i) secondRowFrames += "," + unknown;
    EXPECT_EQ(json, "{\"up\":1,\"counted\":[0,8],\"keys\":[\"click  next\",\"R  replay\"],"
                    "\"rows\":["
                    "{\"name\":\"A\\\"n\\\\n\",\"total\":-1,\"frames\":[" + firstRowFrames + "]},"
                    "{\"name\":\"Bo\",\"total\":-1,\"frames\":[" + secondRowFrames + "]}]}");
}

}  // namespace

// The score sheet's view written as JSON, field by field.
#include "app/sheet_json.h"

#include <cstring>

namespace {

// Names are printable ASCII (play/ten_frames.h): only the quote and the backslash need escaping.
std::string jsonString(const char* text, size_t most) {
    // Stops at `most` characters or at a NUL, whichever comes first, so a name that fills its
    // array with no NUL is still bounded. For example, ab"c becomes "ab\"c".
    std::string out = "\"";
    for (size_t i = 0; i < most && text[i] != '\0'; ++i) {
        if (text[i] == '"' || text[i] == '\\') out += '\\';
        out += text[i];
    }
    return out + "\"";
}

std::string frameJson(const SheetFrame& frame) {
    std::string marks;
    std::string splits;
    // Boxes end at the first zero mark, so the marks string and the splits array always have the
    // same length.
    for (const SheetBox& box : frame.boxes) {
        if (box.mark == 0) break;
        marks += box.mark;
        splits += std::string(splits.empty() ? "" : ",") + (box.split ? "true" : "false");
    }
    return "{\"marks\":" + jsonString(marks.c_str(), marks.size()) + ",\"splits\":[" + splits +
           "],\"total\":" + std::to_string(frame.total) + "}";
}

std::string rowJson(const SheetRow& row) {
    std::string frames;
    for (const SheetFrame& frame : row.frames) frames += (frames.empty() ? "" : ",") + frameJson(frame);
    return "{\"name\":" + jsonString(row.name, sizeof row.name) + ",\"total\":" +
           std::to_string(row.gameTotal) + ",\"frames\":[" + frames + "]}";
}

std::string keysJson(SheetKeys keys) {
    const SheetKeyLines lines = sheetKeyLines(keys);
    std::string out;
    // Skips null lines, so the keys array holds zero, one or two strings.
    for (const char* line : {lines.click, lines.r}) {
        if (line == nullptr) continue;
        out += (out.empty() ? "" : ",") + jsonString(line, std::strlen(line));
    }
    return "[" + out + "]";
}

}  // namespace

std::string sheetJson(const ScoreSheetView& sheet) {
    // A count of zero or below is free play, written as null.
    if (sheet.playerCount <= 0) return "null";
    std::string rows;
    // The loop is also bounded by kMostPlayers, so a larger count never reads past the rows array.
    for (int i = 0; i < sheet.playerCount && i < kMostPlayers; ++i)
        rows += (rows.empty() ? "" : ",") + rowJson(sheet.rows[i]);
    return "{\"up\":" + std::to_string(sheet.playerUp) + ",\"counted\":[" +
           std::to_string(sheet.countedPlayer) + "," + std::to_string(sheet.countedPins) +
           "],\"keys\":" + keysJson(sheet.keys) + ",\"rows\":[" + rows + "]}";
}

// A game of frames' score sheet as JSON, for a page that writes it in HTML (the browser's game
// has no ImGui): {"up": P, "counted": [P, PINS], "rows": [{"name": N, "total": T, "frames":
// [{"marks": "X", "splits": [false, ...], "total": T}, ...]}, ...]}, -1 and "" where nothing
// is known yet; null for free play.
#pragma once

#include <string>

#include "play/score_sheet_view.h"

std::string sheetJson(const ScoreSheetView& sheet);

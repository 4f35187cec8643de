// libFuzzer target: the oil pattern reader on arbitrary text. An accepted pattern lays finite,
// non-negative oil within the lane's grid.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "session/oil_pattern.h"

// Feeds arbitrary bytes to parseOilPattern and, when accepted, to layOil; each broken invariant
// traps, which libFuzzer reports as a crash with the input that caused it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const OilPatternParse parse =
        parseOilPattern(std::string_view(reinterpret_cast<const char*>(data), size));
    // A refusal must carry a message and keep no blocks that were read before the fault.
    if (!parse.ok) {
        if (parse.error.empty() || !parse.blocks.empty()) __builtin_trap();
        return 0;
    }
    if (parse.blocks.size() > kMostPatternBlocks) __builtin_trap();
    for (const OilBlock& b : parse.blocks) {
        // Feet form a half-open span inside the grid's rows, and boards form a closed span that
        // starts at board 1.
        const bool feet = b.fromFt >= 0 && b.fromFt < b.toFt && b.toFt <= kOilRows;
        const bool boards = b.fromBoard >= 1 && b.fromBoard <= b.toBoard && b.toBoard <= kOilBoards;
        if (!feet || !boards || !(b.units >= 0 && b.units <= kMostPatternUnits)) __builtin_trap();
    }
    // Blocks that pass every check must still lay no NaN, infinite or negative units in any cell.
    const Oil oil = layOil(parse.blocks);
    for (const auto& row : oil.units)
        for (float units : row)
            if (!std::isfinite(units) || units < 0) __builtin_trap();
    return 0;
}

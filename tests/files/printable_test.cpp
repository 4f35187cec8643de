// Text made safe for a terminal: control and non-ASCII bytes escaped, long text cut.
#include <gtest/gtest.h>

#include <string>

#include "files/printable.h"

namespace {

// The limit counts bytes of the input, not of the output. With limit 2, two 0x1b bytes become
// eight output characters, the third byte is cut and "..." is added. Text of exactly the limit, 8
// bytes, is kept whole.
TEST(Printable, EscapesWhatATerminalWouldActOnAndCutsLongText) {
    struct Case {
        std::string text;
        size_t maxBytes;
        std::string expected;
    };
    const Case cases[] = {
        {"throw", 32, "throw"},
        {"\x1b[2J", 32, "\\x1b[2J"},
        {std::string("a\0b", 3), 32, "a\\x00b"},
        {"tab\there\r\n", 32, "tab\\x09here\\x0d\\x0a"},
        {"\x7f", 32, "\\x7f"},
        {"caf\xc3\xa9", 32, "caf\\xc3\\xa9"},
        {"abcdefgh", 8, "abcdefgh"},
        {"abcdefghi", 8, "abcdefgh..."},
        {"\x1b\x1b\x1b", 2, "\\x1b\\x1b..."},
        {"no limit", std::string::npos, "no limit"},
    };
    for (const Case& c : cases) {
        // Streaming the expected text names the failing case, since the loop reports no index.
        EXPECT_EQ(files::printable(c.text, c.maxBytes), c.expected) << c.expected;
    }
}

}  // namespace

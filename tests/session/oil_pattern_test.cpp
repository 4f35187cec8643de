// Oil pattern files: good ones read exactly, bad ones refused naming the file, the line and the
// reason; the shipped patterns; and the format's manual page, whose example must read.
#include "session/oil_pattern.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "temp_dir.h"

namespace {

const std::string kHead = "lanebrook pattern 1\n";

// Reads the file as raw bytes with no newline translation. A file that cannot be opened gives an
// empty string.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One file mixes CRLF and LF endings, tabs, a blank line, trailing comments, fractional feet and a
// name line placed between oil lines, and each is accepted. The last block sits at the far edge of
// every range: feet 59 to 60, board 39 alone, and 100 units. The name shows that '#' starts a
// comment and that trailing spaces are dropped, so 'Mine: a crown, #1 ' reads as 'Mine: a crown,'.
TEST(OilPattern, AGoodFileReadsWithItsNameAndEveryBlockExactly) {
    TempDir dir;
    const std::string path = dir.file("mine.pattern");
    std::ofstream(path, std::ios::binary)
        << "lanebrook pattern 1\r\n"
           "# comments, blank lines, tabs and carriage returns are all fine\n\n"
           "oil 0 40 1 39 0.6   # the whole width\r\n"
           "\toil\t0.5  37.25 8 32 0.045\n"
           "name  Mine: a crown, #1 \n"
           "oil 59 60 39 39 100\n";
    // A full path is read as given, so the data folder is never looked at and need not exist.
    const OilPatternFile file = readOilPattern(path, "/no/data");
    ASSERT_TRUE(file.parse.ok) << file.parse.error;
    EXPECT_EQ(file.path, path);
    EXPECT_EQ(file.parse.name, "Mine: a crown,");
    const OilBlock expected[] = {
        {0, 40, 1, 39, 0.6}, {0.5, 37.25, 8, 32, 0.045}, {59, 60, 39, 39, 100}};
    ASSERT_EQ(file.parse.blocks.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const OilBlock& b = file.parse.blocks[i];
        EXPECT_EQ(b.fromFt, expected[i].fromFt);
        EXPECT_EQ(b.toFt, expected[i].toFt);
        EXPECT_EQ(b.fromBoard, expected[i].fromBoard);
        EXPECT_EQ(b.toBoard, expected[i].toBoard);
        EXPECT_EQ(b.units, expected[i].units);  // the decimal rounded as the compiler rounds it
    }
}

// One refused file: a label for gtest's output, the file's text, and the message expected after
// the path.
struct FaultCase {
    std::string why;
    std::string text;
    std::string error;  // after "PATH: "
};
// Lets gtest name a failing parameter by its label instead of by its bytes.
std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.why; }

// The header followed by count identical minimal oil lines, so oil line i (counting from 1) is
// line i + 1 of the file.
std::string manyBlocks(int count) {
    std::string text = kHead;
    for (int i = 0; i < count; ++i) text += "oil 0 1 1 1 0\n";
    return text;
}

class OilPatternFault : public testing::TestWithParam<FaultCase> {};

// Every refusal message starts with the file's path and ': ', and a refused file keeps no blocks.
TEST_P(OilPatternFault, IsRefusedNamingTheFileTheLineAndTheReason) {
    const FaultCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.file("bad.pattern");
    std::ofstream(path, std::ios::binary) << c.text;
    const OilPatternFile file = readOilPattern(path, dir.path());
    EXPECT_FALSE(file.parse.ok);
    EXPECT_EQ(file.parse.error, path + ": " + c.error);
    EXPECT_TRUE(file.parse.blocks.empty());
}

// Shared tail of every refusal of a token that is not a plain decimal: words, exponents, inf, nan,
// a point with nothing on one side of it, and 16 or more digits all get it.
const std::string kNotDecimal = " is not a decimal number of at most 15 digits";

INSTANTIATE_TEST_SUITE_P(
    Cases, OilPatternFault,
    testing::Values(
        FaultCase{"empty", "", "line 1: empty: not a Lanebrook oil pattern"},
        FaultCase{"another kind of file", "lanebrook settings 1\noil 0 40 1 39 1\n",
                  "line 1: not a Lanebrook oil pattern (its first line is not 'lanebrook "
                  "pattern 1')"},
        FaultCase{"an unknown version", "lanebrook pattern 2\n",
                  "line 1: unknown version '2' (this program reads version 1)"},
        FaultCase{"the first line after a comment", "# mine\nlanebrook pattern 1\n",
                  "line 1: not a Lanebrook oil pattern (its first line is not 'lanebrook "
                  "pattern 1')"},
        FaultCase{"an unknown line", kHead + "name X\noli 0 40 1 39 1\n",
                  "line 3: unknown line 'oli' (a pattern holds name and oil lines)"},
        FaultCase{"a value missing", kHead + "\noil 0 40 1 39\n",
                  "line 3: an oil line has 5 values, FROM_FT TO_FT FROM_BOARD TO_BOARD UNITS, "
                  "not 4"},
        FaultCase{"a value too many", kHead + "oil 0 40 1 39 1 1\n",
                  "line 2: an oil line has 5 values, FROM_FT TO_FT FROM_BOARD TO_BOARD UNITS, "
                  "not 6"},
        FaultCase{"feet in words", kHead + "oil 0 forty 1 39 1\n",
                  "line 2: to_ft 'forty'" + kNotDecimal},
        FaultCase{"feet with an exponent", kHead + "oil 1e1 40 1 39 1\n",
                  "line 2: from_ft '1e1'" + kNotDecimal},
        FaultCase{"feet past the pins", kHead + "oil 0 60.5 1 39 1\n",
                  "line 2: to_ft '60.5' is outside 0..60 ft"},
        FaultCase{"feet behind the foul line", kHead + "oil -1 40 1 39 1\n",
                  "line 2: from_ft '-1' is outside 0..60 ft"},
        FaultCase{"no feet between", kHead + "oil 40 40 1 39 1\n",
                  "line 2: from_ft '40' is not below to_ft '40'"},
        FaultCase{"feet the wrong way round", kHead + "oil 40 2 1 39 1\n",
                  "line 2: from_ft '40' is not below to_ft '2'"},
        FaultCase{"board 0", kHead + "oil 0 40 0 39 1\n",
                  "line 2: from_board '0' is not a board 1..39"},
        FaultCase{"board 40", kHead + "oil 0 40 1 40 1\n",
                  "line 2: to_board '40' is not a board 1..39"},
        FaultCase{"half a board", kHead + "oil 0 40 1.5 39 1\n",
                  "line 2: from_board '1.5' is not a board 1..39"},
        FaultCase{"boards the wrong way round", kHead + "oil 0 40 32 8 1\n",
                  "line 2: from_board '32' is above to_board '8'"},
        FaultCase{"negative units", kHead + "oil 0 40 1 39 -0.5\n",
                  "line 2: units '-0.5' are negative"},
        FaultCase{"infinite units", kHead + "oil 0 40 1 39 inf\n",
                  "line 2: units 'inf'" + kNotDecimal},
        FaultCase{"units not a number", kHead + "oil 0 40 1 39 nan\n",
                  "line 2: units 'nan'" + kNotDecimal},
        FaultCase{"a point with no digits after it", kHead + "oil 0 40 1 39 1.\n",
                  "line 2: units '1.'" + kNotDecimal},
        FaultCase{"a point with no digits before it", kHead + "oil 0 40 1 39 .5\n",
                  "line 2: units '.5'" + kNotDecimal},
        FaultCase{"16 digits", kHead + "oil 0 40 1 39 0.123456789012345\n",
                  "line 2: units '0.123456789012345'" + kNotDecimal},
        FaultCase{"more units than a block may hold", kHead + "oil 0 40 1 39 100.5\n",
                  "line 2: units '100.5' are more than 100"},
        FaultCase{"a second name", kHead + "name A\n# b\nname B\n", "line 4: a second name line"},
        FaultCase{"a name line with no name", kHead + "name   # none\n",
                  "line 2: a name line with no name"},
        FaultCase{"a bad word quoted short and escaped",
                  kHead + "oil 0 40 1 39 \x1b[2J" + std::string(40, '9') + "\n",
                  "line 2: units '\\x1b[2J" + std::string(28, '9') + "...'" + kNotDecimal},
        FaultCase{"more than 4096 blocks", manyBlocks(4097), "line 4098: more than 4096 oil lines"},
        FaultCase{"larger than 1 MiB", kHead + std::string(1 << 20, '#'),
                  "too large: 1048596 bytes, more than the 1048576 allowed"}));

// Text passed straight to the parser has no file size to report, so past 1 MiB its message gives
// only the limit. Blank lines count toward the size like any other bytes.
TEST(OilPattern, TextOverTheLimitIsRefusedBeforeItIsRead) {
    const OilPatternParse parse = parseOilPattern(kHead + std::string(1 << 20, '\n'));
    EXPECT_FALSE(parse.ok);
    EXPECT_EQ(parse.error, "too large: more than 1048576 bytes");
}

// Shipped names such as house and flood map to DATA/patterns/NAME.pattern. A name with another
// case, an extension, a folder or a leading '/' is used as the path itself.
TEST(OilPattern, AShippedNameIsLookedUpInTheDataFolderAnyOtherIsAPath) {
    struct Case {
        std::string name, expected;
    } cases[] = {{"house", "/data/patterns/house.pattern"},
                 {"flood", "/data/patterns/flood.pattern"},
                 {"House", "House"},
                 {"mine.pattern", "mine.pattern"},
                 {"patterns/house.pattern", "patterns/house.pattern"},
                 {"/tmp/house", "/tmp/house"}};
    for (const Case& c : cases) EXPECT_EQ(oilPatternPath(c.name, "/data"), c.expected) << c.name;
    // A shipped name whose file is absent is refused with the path that was looked up and the
    // system's error text, which shows where the program looked.
    const OilPatternFile missing = readOilPattern("sport", "/no/such/data");
    EXPECT_EQ(missing.parse.error,
              "/no/such/data/patterns/sport.pattern: No such file or directory");
}

// The foot from which the pattern lays no oil on any board.
int oiledFeet(const Oil& oil) {
    // Keeps one past the last row that holds any oil on any board. A pattern whose last oiled row
    // is 39 gives 40, and a dry lane gives 0.
    int feet = 0;
    for (int row = 0; row < kOilRows; ++row)
        for (float units : oil.units[row])
            if (units > 0) feet = row + 1;
    return feet;
}

// Each shipped pattern is checked for its oiled length, for the units at row 10 under board 20
// (column 19, because boards count from 1), and for its crown: board 3's units as a share of board
// 20's.
TEST(ShippedPatterns, AllReadAndEachHasItsLengthAndShape) {
    struct Case {
        const char* name;
        int oiledFeet;
        double outsideShare;  // board 3's oil over board 20's at 10 ft: the crown
        double middleUnits;   // board 20's at 10 ft
    } cases[] = {{"house", 40, 0.2, 1.0},
                 {"sport", 44, 0.7, 1.0},
                 {"short", 32, 0.3, 1.0},
                 {"dry", 0, 0, 0},
                 {"flood", 60, 1, 1.5}};
    std::set<std::string> named;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        named.insert(c.name);
        const OilPatternFile file = readOilPattern(c.name, LANEBROOK_DATA_SOURCE);
        ASSERT_TRUE(file.parse.ok) << file.parse.error;
        EXPECT_FALSE(file.parse.name.empty());
        const Oil oil = layOil(file.parse.blocks);
        EXPECT_EQ(oiledFeet(oil), c.oiledFeet);
        EXPECT_NEAR(oil.units[10][19], c.middleUnits, 1e-6);
        // The share is skipped when the middle is dry, as for 'dry', so it never divides by zero.
        if (c.middleUnits > 0) {
            EXPECT_NEAR(oil.units[10][2] / oil.units[10][19], c.outsideShare, 1e-6);
        }
    }
    // Every shipped name is a file of the data folder, and every file there is shipped.
    std::set<std::string> shipped(std::begin(kShippedPatterns), std::end(kShippedPatterns));
    // The cases here must name exactly kShippedPatterns, so a pattern added to that list without a
    // case fails.
    EXPECT_EQ(named, shipped);
    std::set<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(LANEBROOK_DATA_SOURCE) + "/patterns"))
        files.insert(entry.path().stem().string() + entry.path().extension().string());
    // The patterns folder must hold exactly NAME.pattern for each shipped name. Any other file,
    // even one with another extension, fails the comparison.
    std::set<std::string> expectedFiles;
    for (const std::string& name : shipped) expectedFiles.insert(name + ".pattern");
    EXPECT_EQ(files, expectedFiles);
}

// The text between `.nf` and `.fi` in the page's EXAMPLE section, unescaped.
std::string manPageExample(const std::string& page) {
    const size_t section = page.find("\n.SH EXAMPLE\n");
    // The search for .nf starts at the EXAMPLE heading, so a no-fill block earlier on the page is
    // not taken. A search that starts from npos also gives npos.
    const size_t from = page.find("\n.nf\n", section), to = page.find("\n.fi\n", from);
    // A page without any one of the markers gives an empty example, which the parser refuses, and
    // the test fails with that message.
    if (section == std::string::npos || from == std::string::npos || to == std::string::npos)
        return "";
    // from + 5 skips '\n.nf\n'. The length to - from - 4 ends just after the newline that opens
    // '\n.fi\n', so the example keeps its final newline.
    std::string example = page.substr(from + 5, to - from - 4);
    // Erases the backslash of each troff '\-', leaving a plain hyphen.
    for (size_t at; (at = example.find("\\-")) != std::string::npos;) example.erase(at, 1);
    return example;
}

// The page's example must carry the house pattern's name and lay the same oil in every cell, and
// each shipped name must appear on a '.B NAME' line of its own.
TEST(OilPatternPage, ItsExampleIsTheHouseShotAndItNamesEveryShippedPattern) {
    const std::string page = readText(LANEBROOK_MAN_PAGES "/lanebrook-pattern.5");
    const OilPatternParse example = parseOilPattern(manPageExample(page));
    ASSERT_TRUE(example.ok) << example.error;
    const OilPatternFile house = readOilPattern("house", LANEBROOK_DATA_SOURCE);
    EXPECT_EQ(example.name, house.parse.name);
    const Oil fromPage = layOil(example.blocks), shipped = layOil(house.parse.blocks);
    // Cells are compared exactly, not within a tolerance. The first mismatch stops the test and
    // reports its row.
    for (int row = 0; row < kOilRows; ++row)
        for (int column = 0; column < kOilBoards; ++column)
            ASSERT_EQ(fromPage.units[row][column], shipped.units[row][column]) << row;
    for (const char* name : kShippedPatterns)
        EXPECT_NE(page.find(std::string("\n.B ") + name + "\n"), std::string::npos) << name;
}

}  // namespace

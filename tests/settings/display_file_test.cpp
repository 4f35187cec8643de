// Reading QDX.cfg from its bytes: the worked examples, unknown codes, odd flags, short and
// long files.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "settings/display_codes.h"
#include "settings/display_settings.h"

namespace {

// Holds one case's five expected fields, in the order the test compares them against
// DisplaySettings.
struct Expected {
    bool fullscreen;
    int32_t width, height, colorBits, refreshRate;
};

// The why text is what a failing case prints, through the operator<< below, in place of its raw
// bytes.
struct FileCase {
    std::string why;
    std::vector<uint8_t> bytes;
    Expected expected;
};

std::ostream& operator<<(std::ostream& out, const FileCase& c) { return out << c.why; }

// These are the values the parser keeps for any field it cannot take from the bytes: a code
// outside its table, or bytes the file does not hold.
constexpr Expected kDefaults{true, 1024, 768, 32, 75};

// Lays out a whole settings file: one flag byte at offset 0, then three 4-byte codes at offsets 1,
// 5 and 9 (resolution, colour depth, refresh rate), 13 bytes in all.
std::vector<uint8_t> file(uint8_t flag, std::vector<uint8_t> resolution, std::vector<uint8_t> depth,
                          std::vector<uint8_t> refresh) {
    std::vector<uint8_t> bytes{flag};
    // Taking the parts by pointer appends them in file order without copying the vectors again.
    for (const auto* part : {&resolution, &depth, &refresh}) {
        bytes.insert(bytes.end(), part->begin(), part->end());
    }
    return bytes;
}

// Each code is a 4-byte integer stored least significant byte first, so {2, 0, 0, 0} is 2, and
// four 0xFF bytes read as the signed value -1.
const std::vector<uint8_t> kCode0{0, 0, 0, 0}, kCode1{1, 0, 0, 0}, kCode2{2, 0, 0, 0},
    kCode3{3, 0, 0, 0}, kCode5{5, 0, 0, 0}, kCode6{6, 0, 0, 0}, kCode7{7, 0, 0, 0},
    kCode8{8, 0, 0, 0}, kCode12{12, 0, 0, 0}, kMinus1{0xFF, 0xFF, 0xFF, 0xFF};

class DisplayFile : public testing::TestWithParam<FileCase> {};

// Each field is checked on its own, so a failure names the field that differs, with the case's why
// text.
TEST_P(DisplayFile, GivesTheSettings) {
    const FileCase& c = GetParam();
    const DisplaySettings s = parseDisplaySettings(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(s.fullscreen, c.expected.fullscreen);
    EXPECT_EQ(s.width, c.expected.width);
    EXPECT_EQ(s.height, c.expected.height);
    EXPECT_EQ(s.colorBits, c.expected.colorBits);
    EXPECT_EQ(s.refreshRate, c.expected.refreshRate);
}

// The mappings these cases fix are resolution 0, 1, 2 and 5 for 640x480, 800x600, 1024x768 and
// 1600x1200; depth 0 and 1 for 16 and 32 bits; refresh 0, 1, 3 and 7 for 60, 70 and 75 Hz and 0. A
// refresh rate of 0 stands for the display's default rate. Of the flag bytes shown, only 1 reads
// as fullscreen, while 0, 2 and 255 read as windowed. The two byte-order cases read as 257 and
// 16777216, and both fall back to 1024x768.
INSTANTIATE_TEST_SUITE_P(
    Codes, DisplayFile,
    testing::Values(FileCase{"worked example: fullscreen 1024x768 32 bits 75 Hz",
                             file(1, kCode2, kCode1, kCode3),
                             {true, 1024, 768, 32, 75}},
                    FileCase{"worked example: windowed 640x480 16 bits display default",
                             file(0, kCode0, kCode0, kCode7),
                             {false, 640, 480, 16, 0}},
                    FileCase{"resolution 12, depth -1, refresh 8 all keep their defaults",
                             file(1, kCode12, kMinus1, kCode8), kDefaults},
                    FileCase{"an unknown resolution alone falls back",
                             file(0, kCode12, kCode0, kCode0),
                             {false, 1024, 768, 16, 60}},
                    FileCase{"an unknown depth alone falls back",
                             file(0, kCode1, kCode2, kCode1),
                             {false, 800, 600, 32, 70}},
                    FileCase{"an unknown refresh alone falls back",
                             file(0, kCode5, kCode0, kMinus1),
                             {false, 1600, 1200, 16, 75}},
                    FileCase{"a code is all four bytes: 257 is not 1",
                             file(0, {1, 1, 0, 0}, kCode0, kCode0),
                             {false, 1024, 768, 16, 60}},
                    FileCase{"least significant byte first: 0x01000000 is not 1",
                             file(0, {0, 0, 0, 1}, kCode0, kCode0),
                             {false, 1024, 768, 16, 60}},
                    FileCase{"flag byte 2 means windowed",
                             file(2, kCode2, kCode1, kCode3),
                             {false, 1024, 768, 32, 75}},
                    FileCase{"flag byte 255 means windowed",
                             file(255, kCode2, kCode1, kCode3),
                             {false, 1024, 768, 32, 75}}));

// A windowed 800x600, 16-bit, 120 Hz file cut short after each length: a field counts only
// when the file holds all of it.
std::vector<FileCase> shortFiles() {
    // The whole file is 13 bytes: windowed, 800x600, 16 bits, 120 Hz.
    const std::vector<uint8_t> whole = file(0, kCode1, kCode0, kCode6);
    std::vector<FileCase> cases;
    // Sizes run from 0 to 12, so the last refresh byte is always missing. The refresh rate
    // therefore stays at the default 75 and never becomes 120.
    for (size_t size = 0; size < whole.size(); ++size) {
        Expected expected = kDefaults;
        // One byte is enough for the flag. With zero bytes even fullscreen keeps its default.
        if (size >= 1) expected.fullscreen = false;
        // The resolution needs bytes 1 to 4. At size 4 the flag is read, but the width stays 1024.
        if (size >= 5) {
            expected.width = 800;
            expected.height = 600;
        }
        // The depth needs bytes 5 to 8, so it needs a size of 9 or more.
        if (size >= 9) expected.colorBits = 16;
        const std::vector<uint8_t> head(whole.begin(), whole.begin() + size);
        cases.push_back({std::to_string(size) + " bytes", head, expected});
    }
    return cases;
}

// The cases are pushed in size order, so a case's index is its byte count, giving names such as
// "5Bytes".
INSTANTIATE_TEST_SUITE_P(ShortFiles, DisplayFile, testing::ValuesIn(shortFiles()),
                         [](const auto& info) { return std::to_string(info.index) + "Bytes"; });

std::vector<FileCase> longFiles() {
    std::vector<uint8_t> bytes = file(0, kCode1, kCode0, kCode6);
    // Seven extra bytes follow the 13. They include a flag-like 1 and code-like values, and the
    // expected settings show that none of them changes the result.
    bytes.insert(bytes.end(), {1, 2, 0, 0, 0, 0xFF, 0xFF});
    return {{"bytes after offset 12 are ignored", bytes, {false, 800, 600, 16, 120}}};
}

INSTANTIATE_TEST_SUITE_P(LongFiles, DisplayFile, testing::ValuesIn(longFiles()));

// The unknown field is empty when every byte the parser looks at is one the configurator writes.
struct UnknownCase {
    std::string why;
    std::vector<uint8_t> bytes;
    std::string unknown;  // what unknownDisplayCodes names
};
std::ostream& operator<<(std::ostream& out, const UnknownCase& c) { return out << c.why; }

class UnknownCodes : public testing::TestWithParam<UnknownCase> {};

// What the configurator never writes is named, so that the game can say what it took instead.
TEST_P(UnknownCodes, AreNamed) {
    const UnknownCase& c = GetParam();
    // The expected strings list the unknown parts in file order: the flag byte, then resolution,
    // colour depth and refresh rate, joined by ", ". A refresh code of 7 counts as known.
    EXPECT_EQ(unknownDisplayCodes(c.bytes.data(), c.bytes.size()), c.unknown);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, UnknownCodes,
    testing::Values(
        UnknownCase{"fullscreen, as the configurator writes it", file(1, kCode2, kCode1, kCode3),
                    ""},
        UnknownCase{"windowed, as the configurator writes it", file(0, kCode0, kCode0, kCode7), ""},
        UnknownCase{"bytes after offset 12 are not looked at",
                    [] {
                        // The two 0xFF bytes sit past offset 12. Inside a code they would be named
                        // as unknown.
                        std::vector<uint8_t> bytes = file(0, kCode1, kCode0, kCode6);
                        bytes.insert(bytes.end(), {0xFF, 0xFF});
                        return bytes;
                    }(),
                    ""},
        UnknownCase{"flag byte 2", file(2, kCode2, kCode1, kCode3), "display-mode byte 2"},
        UnknownCase{"each code outside its table", file(1, kCode12, kMinus1, kCode8),
                    "resolution code 12, colour-depth code -1, refresh-rate code 8"},
        UnknownCase{"a depth alone", file(0, kCode1, kCode2, kCode1), "colour-depth code 2"}));

struct TextCase {
    DisplaySettings settings;
    std::string text;
};

// A windowed mode leaves out the refresh rate entirely, so the window case does not mention its 75
// Hz. A fullscreen rate of 0 is worded as the display's default rate.
TEST(DisplaySettingsText, SaysTheSettingsInWords) {
    const TextCase cases[] = {
        {{true, 1024, 768, 32, 75}, "fullscreen 1024 x 768, 32 bits, 75 Hz"},
        {{true, 640, 480, 16, 0}, "fullscreen 640 x 480, 16 bits, the display's default rate"},
        {{false, 1920, 1080, 32, 75}, "a 1920 x 1080 window, 32 bits"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(displaySettingsText(c.settings), c.text);
}

// Every size's code, fixed: files written with the first six sizes read as they always did, the
// wide sizes after them. Each written by the configurator's encoder and read by the game.
struct SizeCode {
    int32_t width, height, code;
};
std::ostream& operator<<(std::ostream& out, const SizeCode& c) {
    return out << c.width << "x" << c.height;
}

class ResolutionCodes : public testing::TestWithParam<SizeCode> {};

TEST_P(ResolutionCodes, RoundTrip) {
    const SizeCode& c = GetParam();
    // ASSERT stops the case here, so the encoder is never exercised with a code the table
    // disagrees with.
    ASSERT_EQ(display_file::resolutionCode(c.width, c.height), c.code);
    // The brace list gives the flag, then the resolution code, with depth and refresh codes 0.
    // Bytes 1 to 4 of the output should then hold the resolution code.
    const auto bytes = display_file::encode({false, c.code, 0, 0});
    // The cast to one byte holds only because every code listed is under 256; the three upper
    // bytes are zero.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + 5),
              (std::vector<uint8_t>{static_cast<uint8_t>(c.code), 0, 0, 0}));
    const DisplaySettings s = parseDisplaySettings(bytes.data(), bytes.size());
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
}

// Codes 0 to 5 are the first six sizes, and 6 to 11 are the wide sizes after them.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ResolutionCodes,
    testing::Values(SizeCode{640, 480, 0}, SizeCode{800, 600, 1}, SizeCode{1024, 768, 2},
                    SizeCode{1152, 864, 3}, SizeCode{1280, 1024, 4}, SizeCode{1600, 1200, 5},
                    SizeCode{1280, 720, 6}, SizeCode{1366, 768, 7}, SizeCode{1920, 1080, 8},
                    SizeCode{1920, 1200, 9}, SizeCode{2560, 1440, 10}, SizeCode{3840, 2160, 11}),
    [](const auto& info) {
        // Names such as "1920x1080" identify each size in the test list.
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

}  // namespace

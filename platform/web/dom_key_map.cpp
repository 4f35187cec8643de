// The key table from DOM key positions to virtual-key codes.
#include "platform/web/dom_key_map.h"

#include <cstring>

namespace {

// Each entry maps a DOM key position (KeyboardEvent.code) to a virtual-key code. Several positions
// share one code, such as both Shift keys giving 0x10.
struct DomKeyEntry {
    const char* code;
    int virtualKey;
};

// Named because isSystemDomKey also tests it: F10 counts as a system key even without Alt.
constexpr int kVkF10 = 0x79;

// Keys other than letters and main-keyboard digits, by position (US names for punctuation).
constexpr DomKeyEntry kDomKeyTable[] = {
    {"Backspace", 0x08},    {"Tab", 0x09},          {"Enter", 0x0D},
    {"NumpadEnter", 0x0D},  // one code for both
    {"ShiftLeft", 0x10},    {"ShiftRight", 0x10},   {"ControlLeft", 0x11},
    {"ControlRight", 0x11}, {"AltLeft", 0x12},      {"AltRight", 0x12},
    {"Pause", 0x13},        {"CapsLock", 0x14},     {"Escape", 0x1B},
    {"Space", 0x20},        {"PageUp", 0x21},       {"PageDown", 0x22},
    {"End", 0x23},          {"Home", 0x24},         {"ArrowLeft", 0x25},
    {"ArrowUp", 0x26},      {"ArrowRight", 0x27},   {"ArrowDown", 0x28},
    {"PrintScreen", 0x2C},  {"Insert", 0x2D},       {"Delete", 0x2E},
    {"MetaLeft", 0x5B},     {"MetaRight", 0x5C},    {"ContextMenu", 0x5D},
    {"Numpad0", 0x60},      {"Numpad1", 0x61},      {"Numpad2", 0x62},
    {"Numpad3", 0x63},      {"Numpad4", 0x64},      {"Numpad5", 0x65},
    {"Numpad6", 0x66},      {"Numpad7", 0x67},      {"Numpad8", 0x68},
    {"Numpad9", 0x69},      {"NumpadMultiply", 0x6A}, {"NumpadAdd", 0x6B},
    {"NumpadSubtract", 0x6D}, {"NumpadDecimal", 0x6E}, {"NumpadDivide", 0x6F},
    {"F1", 0x70},           {"F2", 0x71},           {"F3", 0x72},
    {"F4", 0x73},           {"F5", 0x74},           {"F6", 0x75},
    {"F7", 0x76},           {"F8", 0x77},           {"F9", 0x78},
    {"F10", kVkF10},        {"F11", 0x7A},          {"F12", 0x7B},
    {"NumLock", 0x90},      {"ScrollLock", 0x91},   {"Semicolon", 0xBA},
    {"Equal", 0xBB},        {"Comma", 0xBC},        {"Minus", 0xBD},
    {"Period", 0xBE},       {"Slash", 0xBF},        {"Backquote", 0xC0},
    {"BracketLeft", 0xDB},  {"Backslash", 0xDC},    {"BracketRight", 0xDD},
    {"Quote", 0xDE},        {"IntlBackslash", 0xE2},
};

// 'A'..'Z' for a one-letter Latin key of either case, else 0.
int latinLetter(const char* key) {
    // Only a one-byte string counts. Null, empty, "Enter" or a multi-byte UTF-8 letter all give 0,
    // so the lookup falls back to the key's position.
    if (key == nullptr || key[0] == '\0' || key[1] != '\0') return 0;
    // Lower case is folded to upper, so "q" gives 'A' + 16 = 'Q'.
    if (key[0] >= 'a' && key[0] <= 'z') return 'A' + (key[0] - 'a');
    if (key[0] >= 'A' && key[0] <= 'Z') return key[0];
    return 0;
}

}  // namespace

// The layout's letter wins over the position. On AZERTY, the "KeyQ" position types "a" and gives
// 'A'. On a Cyrillic layout the same key types a multi-byte letter, so it gives 'Q' from "KeyQ".
int virtualKeyOfDomKey(const char* code, const char* key) {
    const int letter = latinLetter(key);
    if (letter != 0) return letter;
    if (code == nullptr) return 0;
    // "KeyA".."KeyZ" and "Digit0".."Digit9": the position's letter or digit.
    if (std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z' && code[4] == '\0')
        return code[3];
    // Numpad digits ("Numpad7") fail this prefix test and reach the table, giving 0x67 instead of
    // '7' (0x37).
    if (std::strncmp(code, "Digit", 5) == 0 && code[5] >= '0' && code[5] <= '9' && code[6] == '\0')
        return code[5];
    // This is a linear scan where the first match wins. An unknown position such as "Fn" ends at
    // 0, and onKey drops that key.
    for (const DomKeyEntry& entry : kDomKeyTable) {
        if (std::strcmp(entry.code, code) == 0) return entry.virtualKey;
    }
    return 0;
}

// With Alt held, every key is a system key, whatever its code.
bool isSystemDomKey(int virtualKey, bool altHeld) { return altHeld || virtualKey == kVkF10; }

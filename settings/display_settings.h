// The display settings (mode, size, colour depth, refresh rate) and the reader of the
// display-settings file QDX.cfg. Standard library and files/ only: the configurator shares it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct DisplaySettings {
    bool fullscreen = true;  // fullscreen changes the display mode; else a window
    int32_t width = 1024;    // pixels: the screen mode, or the window's client area
    int32_t height = 768;
    int32_t colorBits = 32;    // bits per pixel
    int32_t refreshRate = 75;  // Hz; 0 = the display's default frequency
};

// Settings from the file's bytes (layout in app/display_codes.h). Every flag or code the
// bytes do not hold in full, and every code outside its table, keeps its default; a flag
// byte other than 1 means windowed; bytes after offset 12 are ignored.
DisplaySettings parseDisplaySettings(const uint8_t* data, size_t size);

// The largest settings file read: it holds 13 bytes; a page of room leaves later versions space.
constexpr uint64_t kMaxDisplaySettingsBytes = 4096;

// Reads `path` and parses it into `settings`. False, with `settings` untouched, when the
// file cannot be read: missing, not a regular file (a FIFO is never waited on), over
// kMaxDisplaySettingsBytes, or short of the 13 bytes of whole settings (empty, cut short).
// `note` is then why, naming the file ("" for a missing file: the first run's usual state).
// True when read; `note` then names the file, what in it no table holds and the settings
// taken in its place (someone else's QDX.cfg, say), or is "" when every byte was understood.
// Prints nothing: each program says the note in its own name, and as often as it needs to.
bool readDisplaySettingsFile(const char* path, DisplaySettings& settings, std::string& note);

// What of the file's bytes no table holds: "" when the configurator could have written them,
// else the parts ("display-mode byte 116, resolution code 1936287860") for readers to name.
std::string unknownDisplayCodes(const uint8_t* data, size_t size);

// The settings in words: "a 1024 x 768 window, 32 bits" or "fullscreen 1024 x 768, 32 bits,
// 75 Hz" ("the display's default rate" for 0).
std::string displaySettingsText(const DisplaySettings& settings);

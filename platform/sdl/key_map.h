// Keys as virtual-key codes: SDL's scancodes and keycodes mapped to the codes of the game's
// input (play/tick_input.h: Escape 0x1B, Return 0x0D, keypad plus 0x6B, ...).
#pragma once

#include <cstdint>

// The virtual-key code of a key, or 0 for a key that has none. Letters follow the layout
// (SDL keycode, falling back to the key's position on layouts without Latin letters); every
// other key goes by its position (scancode), so the keypad's digits, plus and minus stay
// apart from the main keyboard's.
int virtualKeyCode(int sdlScancode, int sdlKeycode);

// Key events of the "system" kind are not recorded as keys: any key with Alt held, and F10.
bool isSystemKey(int virtualKey, uint16_t sdlModifiers);

// Keys as virtual-key codes from the browser's keyboard events: the DOM's key position
// (KeyboardEvent.code) and its layout's character (KeyboardEvent.key) mapped to the codes of
// the game's input (play/tick_input.h), the same codes the SDL backend gives the same keys.
#pragma once

// The virtual-key code of a key, or 0 for a key that has none. Letters follow the layout
// (`key`, falling back to the position on layouts without Latin letters); every other key
// goes by its position (`code`), so the keypad's digits, plus and minus stay apart from the
// main keyboard's.
int virtualKeyOfDomKey(const char* code, const char* key);

// Key events of the "system" kind are not the game's: any key with Alt held, and F10.
bool isSystemDomKey(int virtualKey, bool altHeld);

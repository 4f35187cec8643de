// The messages of the window procedure: their codes, the queue they are taken from, dispatch.
//
// Codes and parameter layouts are the familiar Windows ones (the key codes in wParam are
// virtual-key codes), so the window procedure reads like any other. The platform turns its
// window-system events into these messages; main thread only.
#pragma once

#include <cstdint>

#include "platform/handles.h"

namespace msg {
constexpr uint32_t kDestroy = 0x0002;   // the window was destroyed by another program
constexpr uint32_t kSize = 0x0005;      // lParam: low word width, high word height
constexpr uint32_t kActivate = 0x0006;  // wParam: low word 1 active / 0 not, high word minimised
constexpr uint32_t kClose = 0x0010;     // the user asked to close the window
constexpr uint32_t kQuit = 0x0012;      // never dispatched: ends the main loop, wParam the code
constexpr uint32_t kKeyDown = 0x0100;   // wParam: virtual-key code (below 256)
constexpr uint32_t kKeyUp = 0x0101;
constexpr uint32_t kSysKeyDown = 0x0104;  // the "system" kind: Alt held, or F10
constexpr uint32_t kSysKeyUp = 0x0105;
constexpr uint32_t kSysCommand = 0x0112;   // wParam: the command
constexpr uint32_t kLButtonDown = 0x0201;  // lParam: low word x, high word y (client)
constexpr uint32_t kLButtonUp = 0x0202;
constexpr uint32_t kRButtonDown = 0x0204;
constexpr uint32_t kRButtonUp = 0x0205;
}  // namespace msg

// System commands (wParam of kSysCommand).
constexpr uintptr_t kScScreenSave = 0xF140;
constexpr uintptr_t kScMonitorPower = 0xF170;

struct WindowMessage {
    PlatformWindow* window = nullptr;  // none for kQuit
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};

using WindowProcedure = intptr_t (*)(PlatformWindow* window, uint32_t message, uintptr_t wParam,
                                     intptr_t lParam);

// Takes the next waiting message, if any, without waiting. A posted quit is taken only once no
// other message is waiting.
bool peekMessage(WindowMessage& out);
// Waits until a message is waiting or `timeoutMs` milliseconds have passed, whichever is first;
// true when one is waiting. Takes none.
bool waitForMessage(int timeoutMs);
// Whether the window system asked for the picture since the last call (shown, exposed,
// resized, restored): a main loop that draws only on change must draw then too.
bool takeRepaintRequest();
// Hands a message to the procedure of the registered window class; 0 when there is none.
intptr_t dispatchMessage(const WindowMessage& message);
// Queues kQuit with `exitCode` as its wParam.
void postQuitMessage(int exitCode);
// What happens to a message the window procedure does not handle: nothing here, result 0
// (the window manager closes windows and starts screen savers itself).
intptr_t defaultWindowProc(PlatformWindow* window, uint32_t message, uintptr_t wParam,
                           intptr_t lParam);

// Low and high 16-bit words of a message parameter.
constexpr int loWord(uintptr_t v) { return static_cast<int>(v & 0xFFFF); }
constexpr int hiWord(uintptr_t v) { return static_cast<int>((v >> 16) & 0xFFFF); }

// The cursor as the controls see it: read the screen position, put it back. The game uses
// the platform's cursor; the replay tool a stand-in.
#pragma once

class ScreenCursor {
public:
    virtual ~ScreenCursor() = default;
    // Screen coordinates; false when the position could not be read.
    virtual bool position(int& x, int& y) = 0;
    virtual void moveTo(int x, int y) = 0;
};

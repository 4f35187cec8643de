// One triangle over the whole window, texture coordinates repeating eight times across it:
// the least picture that fills the window, for the benchmarks' floors. Draws in whatever GL
// state and texture are current, with the projection and model-view the caller set.
#pragma once

#include <GL/gl.h>

inline void drawFullWindowTriangle() {
    glBegin(GL_TRIANGLES);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-1.0f, -1.0f, 0.5f);
    glTexCoord2f(8.0f, 0.0f);
    glVertex3f(3.0f, -1.0f, 0.5f);
    glTexCoord2f(0.0f, 8.0f);
    glVertex3f(-1.0f, 3.0f, 0.5f);
    glEnd();
}

// GL 1.1 calls that emscripten's fixed-function emulation lacks, made of ones it has.
#include <GL/gl.h>

extern "C" void glMaterialf(GLenum face, GLenum name, GLfloat value) {
    glMaterialfv(face, name, &value);
}

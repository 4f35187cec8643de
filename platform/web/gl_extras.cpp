// A GLU call that emscripten's fixed-function emulation gets wrong, made of GL calls it has. A
// definition here takes the place of the emulation's JavaScript one.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace {

struct Vec3 {
    double x, y, z;
};

Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 unit(const Vec3& v) {
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length == 0.0) return v;
    return {v.x / length, v.y / length, v.z / length};
}

}  // namespace

// The emulation's gluLookAt hands its arguments to its matrix library in the wrong order: the
// view is made into a matrix nobody keeps and the current one is left as it was, so the camera
// stays at the origin. This one multiplies the current matrix by the view, as GLU does.
extern "C" void gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX,
                          GLdouble centerY, GLdouble centerZ, GLdouble upX, GLdouble upY,
                          GLdouble upZ) {
    const Vec3 forward = unit({centerX - eyeX, centerY - eyeY, centerZ - eyeZ});
    const Vec3 side = unit(cross(forward, {upX, upY, upZ}));
    const Vec3 up = cross(side, forward);
    const auto f = [](double value) { return static_cast<GLfloat>(value); };
    // Column-major: the rows of the rotation are side, up and -forward.
    const GLfloat view[16] = {f(side.x), f(up.x), f(-forward.x), 0.0f,
                              f(side.y), f(up.y), f(-forward.y), 0.0f,
                              f(side.z), f(up.z), f(-forward.z), 0.0f,
                              0.0f,      0.0f,    0.0f,          1.0f};
    glMultMatrixf(view);
    glTranslated(-eyeX, -eyeY, -eyeZ);
}

// The anchor of the game's start-up and idle figures: a bare SDL window with a GL context and
// nothing in it. `--first-swap` prints the wall-clock time of its first swap and exits;
// `--first-picture` does the same after drawing one lit, textured triangle, which a software
// renderer must compile its first pipelines for; `--idle SECONDS` clears and swaps every 16 ms
// for that long.
#include <SDL.h>
#include <SDL_opengl.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "full_window_triangle.h"

namespace {

double wallSeconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One lit, depth-tested triangle over the window with a small generated texture: the least
// picture that needs the same kinds of pipeline as a lit, textured scene.
void drawOneTriangle() {
    unsigned char texels[16 * 16 * 3];
    for (int i = 0; i < 16 * 16 * 3; ++i) texels[i] = static_cast<unsigned char>(i * 37);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, 16, 16, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    drawFullWindowTriangle();
}

}  // namespace

int main(int argc, char** argv) {
    const bool firstPicture = argc > 1 && std::strcmp(argv[1], "--first-picture") == 0;
    const bool firstSwap = firstPicture || (argc > 1 && std::strcmp(argv[1], "--first-swap") == 0);
    const bool idle = argc > 2 && std::strcmp(argv[1], "--idle") == 0;
    if (!firstSwap && !idle) {
        std::fprintf(stderr,
                     "usage: bare_window --first-swap | --first-picture | --idle SECONDS\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) return 1;
    SDL_GL_SetSwapInterval(0);
    const Uint32 end = idle ? SDL_GetTicks() + static_cast<Uint32>(std::atoi(argv[2]) * 1000) : 0;
    do {
        SDL_Event event;
        while (SDL_PollEvent(&event) == 1) {
        }
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (firstPicture) drawOneTriangle();
        SDL_GL_SwapWindow(window);
        if (firstSwap) {
            glFinish();
            std::printf("first frame at %.6f\n", wallSeconds());
            break;
        }
        SDL_Delay(16);
    } while (SDL_TICKS_PASSED(end, SDL_GetTicks()) == SDL_FALSE);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

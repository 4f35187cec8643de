// The anchor of the game's start-up and idle figures: a bare SDL window with a GL context and
// nothing in it. `--first-swap` prints the wall-clock time of its first swap and exits;
// `--idle SECONDS` clears and swaps every 16 ms for that long.
#include <SDL.h>
#include <SDL_opengl.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double wallSeconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    const bool firstSwap = argc > 1 && std::strcmp(argv[1], "--first-swap") == 0;
    const bool idle = argc > 2 && std::strcmp(argv[1], "--idle") == 0;
    if (!firstSwap && !idle) {
        std::fprintf(stderr, "usage: bare_window --first-swap | --idle SECONDS\n");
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

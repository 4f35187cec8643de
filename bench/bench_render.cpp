// Frame time of the scene at 1024 x 768 on this machine's GL (Mesa llvmpipe, headless),
// beside an empty frame (clear and swap only) measured in the same run, so that the figures
// compare on a machine shared with other work. Wall-clock time: llvmpipe rasterises on
// threads of its own. It needs no display: each frame ends in glFinish, as a swap would end it.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "full_window_triangle.h"
#include "goal.h"
#include "render/frame_view.h"
#include "render/scene.h"
#include "scene_harness.h"
#include "temp_dir.h"

namespace {

SceneHarness* scene = nullptr;
FrameView startFrame;  // the game's first picture

void emptyFrame(benchmark::State& state) {
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene->swap();
    }
}

// The floor under any picture that fills the window: one triangle over the whole of it, with
// the scene's GL state (lit, depth-tested) and the lane's texture repeated over it.
void fullWindowFrame(benchmark::State& state) {
    glBindTexture(GL_TEXTURE_2D, scene->scene().models.lane->texture(0));
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawFullWindowTriangle();
        scene->swap();
    }
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void sceneFrame(benchmark::State& state) {
    FrameView frame = startFrame;
    frame.showCollisionSpheres = state.range(0) != 0;
    for (auto _ : state) {
        drawScene(frame, scene->scene());
        scene->swap();
    }
}

}  // namespace

BENCHMARK(emptyFrame)->Name("EmptyFrame/1024x768")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(fullWindowFrame)
    ->Name("FullWindowFrame/1024x768")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(sceneFrame)
    ->Name("SceneFrame/1024x768/spheres")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SceneHarness harness(1024, 768);
    if (!harness.ok()) {
        std::fprintf(stderr, "bench_render: %s\n", harness.error().c_str());
        return 1;
    }
    TempDir folder;
    std::string error;
    if (!writeSceneData(folder.path(), error) || !harness.loadModels(folder.path(), error)) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return 1;
    }
    startFrame = startView(1);
    scene = &harness;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double empty = reporter.seconds("EmptyFrame/1024x768/real_time");
    const double sceneFrame = reporter.seconds("SceneFrame/1024x768/spheres/0/real_time");
    const double fullWindow = reporter.seconds("FullWindowFrame/1024x768/real_time");
    if (empty > 0.0 && sceneFrame > 0.0) {
        char now[32];
        std::snprintf(now, sizeof now, "%.1f x", sceneFrame / empty);
        printGoal("a scene frame costs at most 4 x an empty one (clear and swap)", now,
                  sceneFrame <= 4.0 * empty);
    }
    if (empty > 0.0 && fullWindow > 0.0 && sceneFrame > 0.0) {
        std::printf(
            "floor: one lit, textured triangle over the whole window costs %.1f x an "
            "empty frame; the scene costs %.1f x that\n",
            fullWindow / empty, sceneFrame / fullWindow);
    }
    benchmark::Shutdown();
    return 0;
}

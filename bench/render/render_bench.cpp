// The renderer on a game-like frame at 1280 x 720 (run under Xvfb on the machine's software GL):
// 1000 sprites of about 40 px, 1500 particles, a 1500 x 1500 darkness target with its lights,
// the CRT screen pass and the HUD. A frame has 33.3 ms; the logic needs its share of that too.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "platform/sdl/gl_window.hpp"
#include "platform/sdl/renderer.hpp"
#include "render/scene.hpp"

namespace {

// Processor time of every thread of the process (llvmpipe draws on threads of its own), in ms.
double process_cpu_ms() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void scene_frame(benchmark::State& state) {
    bench::add_scene_assets();
    std::unique_ptr<platform::gl_window> win;
    try {
        win = std::make_unique<platform::gl_window>("render bench", 1280, 720, false);
    } catch (const platform::window_error& e) {
        state.SkipWithError(e.what());
        return;
    }
    SDL_GL_SetSwapInterval(0);  // measure the drawing, not the display's refresh
    platform::renderer r;
    bench::load(r);
    bench::scene s;
    rt::frame_lists f;
    double cpu0 = process_cpu_ms();
    for (auto _ : state) {
        s.frame(f);
        r.draw_frame(f, s.targets(), 1280, 720);
        win->swap();
        glFinish();  // llvmpipe draws on threads of its own: wait for the frame to be done
    }
    state.counters["all_threads_cpu_ms"] = (process_cpu_ms() - cpu0) / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = r.draw_calls();
    state.counters["particles"] = s.particle_count();
    state.counters["sprites"] = bench::scene::figures;
}
BENCHMARK(scene_frame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

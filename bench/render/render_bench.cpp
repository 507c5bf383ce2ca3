// The renderer on a game-like frame at 1280 x 720 (run under Xvfb on the machine's software GL):
// 1000 sprites of about 40 px, 1500 particles, a 1500 x 1500 darkness target with its lights,
// the CRT screen pass and the HUD. A frame has 33.3 ms; the logic needs its share of that too.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "platform/sdl/gl_window.hpp"
#include "platform/sdl/renderer.hpp"
#include "render/scene.hpp"

namespace {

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
    for (auto _ : state) {
        s.frame(f);
        r.draw_frame(f, s.targets(), 1280, 720);
        win->swap();
        glFinish();  // llvmpipe draws on threads of its own: wait for the frame to be done
    }
    state.counters["draw_calls"] = r.draw_calls();
    state.counters["particles"] = s.particle_count();
    state.counters["sprites"] = bench::scene::figures;
}
BENCHMARK(scene_frame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

// The game's heaviest frame (render/heavy_frame.hpp) at 1280 x 720, run under Xvfb on the
// machine's software GL: each iteration is one frame of the game's logic and its drawing, as the
// window runs them, and must fit the 33.3 ms of a frame. `logic_ms` and `draw_ms` split the time,
// `logic_pct` and `draw_pct` give them as shares of the frame; `all_threads_cpu_ms` counts
// llvmpipe's own drawing threads too. The forms run one after the other in one run, so the dark
// and stormy frames read against the plain ones on the same, equally busy machine.
#include <benchmark/benchmark.h>

#include <chrono>

#include <sys/resource.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "art_bridge.hpp"
#include "game_setup.hpp"
#include "platform/sdl/gl_window.hpp"
#include "platform/sdl/renderer.hpp"
#include "render/heavy_frame.hpp"
#include "runtime/assets.hpp"
#include "support/test_world.hpp"

namespace {

// Processor time of every thread of the process, in ms.
double process_cpu_ms() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double ms_since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

constexpr double frame_ms = 1000.0 / 30;

void heavy_frame(benchmark::State& state) {
    game::setup();
    std::unique_ptr<platform::gl_window> win;
    try {
        win = std::make_unique<platform::gl_window>("render bench", 1280, 720, false);
    } catch (const platform::window_error& e) {
        state.SkipWithError(e.what());
        return;
    }
    SDL_GL_SetSwapInterval(0);  // measure the drawing, not the display's refresh
    platform::renderer r;
    r.load_sprites(rt::assets::global(), game::art_pictures);
    r.load_fonts(rt::assets::global());
    auto s = support::sandbox::game_rooms(7);
    rt::world& w = s->w();
    w.start();
    // Without darkness or weather, 0: the mate beside player 1; 1: player 2; 2: the mate in the
    // city, the area with the most pictures on its floor and roofs. With player 2 in the forest at
    // wave 10, 3: in the dark; 4: in the dark, in a storm, through the old television pass.
    const int form = static_cast<int>(state.range(0));
    const bench::mood look = form == 3 ? bench::mood::dark : form == 4 ? bench::mood::storm : bench::mood::plain;
    bench::stage_heavy_frame(w, form == 0 || form == 2 ? bench::party::mate : bench::party::player_2,
                             form == 2 ? "area_city" : "area_forest", look);
    auto draw = [&] {
        r.draw_frame(w.lists(), w.targets(), 1280, 720);
        win->swap();
        glFinish();  // llvmpipe draws on threads of its own: wait for the frame to be done
    };
    // Into the steady state: the crowd has reached the fire and the blood lies on the ground.
    for (int i = 0; i < 150; ++i) {
        w.frame();
        draw();
    }
    double logic = 0, drawing = 0, actors = 0;
    double cpu0 = process_cpu_ms();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        w.frame();
        logic += ms_since(t0);
        auto t1 = std::chrono::steady_clock::now();
        draw();
        drawing += ms_since(t1);
        actors += static_cast<double>(w.all().size());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["all_threads_cpu_ms"] = (process_cpu_ms() - cpu0) / n;
    state.counters["logic_ms"] = logic / n;
    state.counters["draw_ms"] = drawing / n;
    state.counters["logic_pct"] = 100 * logic / n / frame_ms;
    state.counters["draw_pct"] = 100 * drawing / n / frame_ms;
    state.counters["draw_calls"] = r.draw_calls();
    state.counters["actors"] = actors / n;
    state.counters["enemies"] = w.count(rt::registry::global().find("o_monster"));
}
BENCHMARK(heavy_frame)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

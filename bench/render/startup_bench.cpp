// Start-up of the windowed game, from launch to its first drawn frame: the catalogue and rooms,
// every picture and sound made from its recipe, the window, the atlases and the first room's
// frame drawn and finished. Run once: later runs in the same process would find the catalogue
// already read.
#include <benchmark/benchmark.h>

#include <chrono>

#include <epoxy/gl.h>

#include "art_bridge.hpp"
#include "game_setup.hpp"
#include "platform/sdl/app.hpp"
#include "runtime/assets.hpp"
#include "support/test_world.hpp"

namespace {

void startup_to_first_frame(benchmark::State& state) {
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        const rt::room_order& rooms = game::setup();
        std::unique_ptr<platform::sdl_app> app;
        try {
            app = std::make_unique<platform::sdl_app>(rt::assets::global(), game::art_pictures, game::art_samples);
        } catch (const platform::window_error& e) {
            state.SkipWithError(e.what());
            return;
        }
        auto t1 = std::chrono::steady_clock::now();
        support::temp_dir save;
        rt::world w({save.path, 1, &app->system(), &rooms});
        app->attach(w);
        w.start();
        w.frame();
        app->window().swap();
        glFinish();
        auto t2 = std::chrono::steady_clock::now();
        state.counters["assets_and_window_ms"] = std::chrono::duration<double, std::milli>(t1 - t0).count();
        state.counters["first_frame_ms"] = std::chrono::duration<double, std::milli>(t2 - t1).count();
        state.counters["sprites"] = static_cast<double>(rt::assets::global().sprites().size());
        state.counters["sounds"] = static_cast<double>(rt::assets::global().sounds().size());
    }
}
BENCHMARK(startup_to_first_frame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The simulation of the game's heaviest frame (render/heavy_frame.hpp) without a window: one
// frame of the logic with its drawing lists recorded, as game_sim and the window run it. The
// window's benchmark (render/render_bench.cpp) times the same frame drawn.
#include <benchmark/benchmark.h>

#include "game_setup.hpp"
#include "render/heavy_frame.hpp"
#include "runtime/fields.hpp"
#include "runtime/registry.hpp"
#include "support/test_world.hpp"

namespace {

void bm_heavy_frame_simulation(benchmark::State& state) {
    game::setup();
    auto s = support::sandbox::game_rooms(7);
    rt::world& w = s->w();
    w.start();
    // Without darkness or weather, 0: the forest; 1: the city, whose streets hold the most blocks
    // and pictures of any area. 2: the forest at wave 10 in the dark, in a storm, through the old
    // television pass.
    bench::stage_heavy_frame(w, bench::party::player_2, state.range(0) == 1 ? "area_city" : "area_forest",
                             state.range(0) == 2 ? bench::mood::storm : bench::mood::plain);
    // Into the steady state: the crowd has reached the fire and the blood lies on the ground.
    for (int i = 0; i < 150; ++i) w.frame();
    const rt::type_id bullet = rt::registry::global().find("bulletplay_niv1");
    const rt::type_id flame = rt::registry::global().find("o_fire");
    const rt::type_id turrets[] = {rt::registry::global().find("tower_pomp"), rt::registry::global().find("tower_ia"),
                                   rt::registry::global().find("tower_fire")};
    double actors = 0, bullets = 0, flames = 0, firing = 0;
    for (auto _ : state) {
        w.frame();
        actors += static_cast<double>(w.all().size());
        bullets += w.count(bullet);
        flames += w.count(flame);
        for (rt::type_id t : turrets) w.for_each(t, [&](rt::actor& a) { firing += rt::field_or(a, "shoot", 0); });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["actors"] = actors / n;
    state.counters["bullets"] = bullets / n;
    state.counters["flames"] = flames / n;
    state.counters["turrets_firing"] = firing / n;
}
BENCHMARK(bm_heavy_frame_simulation)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

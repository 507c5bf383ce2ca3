// Player 1's share of a frame in the game's own first level: the level's blocks, player 1 on
// its keys or walking the touch stick into a hedge (probe, slides), its legs, the camera, the
// sticks drawing and the crosshair, with the controller and the text table as they always run.
#include <benchmark/benchmark.h>

#include "core/sticks.hpp"
#include "support/test_world.hpp"
#include "units/solo.hpp"

namespace {

void bm_forest_frame(benchmark::State& state) {
    const bool stick = state.range(0) == 1;
    auto s = support::sandbox::game_rooms();
    s->w().start();
    s->w().change_room_now("area_forest");
    auto& in = s->w().input();
    if (stick) {
        // A finger held on the left stick, pushing up and to the left into the hedges.
        auto* left = s->w().one<core::o_stick_L>();
        const auto& v = s->w().view();
        double rx = v.x + left->analog_x + 100, ry = v.y + left->analog_y + 100;
        in.touch_event(1, true, s->w().room_to_overlay_x(rx, ry), s->w().room_to_overlay_y(rx, ry));
    } else {
        in.key_event('Z', true);
        in.key_event('Q', true);
    }
    for (auto _ : state) s->w().frame();
    state.counters["actors"] = static_cast<double>(s->w().all().size());
}
BENCHMARK(bm_forest_frame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

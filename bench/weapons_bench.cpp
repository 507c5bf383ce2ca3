// A frame of the first level with player 1 holding the trigger of the super assault rifle (a shot
// every frame, its flash, rumble and gun in hand) while turrets' worth of extra bullets fly from
// around it into the level's hedges. The hedges end most bullets early, so 40 new ones a frame
// keep some three hundred airborne, each meeting the walls' grid every frame, with the sparks
// they leave.
#include <benchmark/benchmark.h>

#include "runtime/random.hpp"
#include "support/test_world.hpp"
#include "units/solo.hpp"

namespace {

void bm_forest_firing(benchmark::State& state) {
    const int extra_per_frame = static_cast<int>(state.range(0));
    auto s = support::sandbox::game_rooms();
    rt::world& w = s->w();
    w.start();
    w.change_room_now("area_forest");
    auto& in = w.input();
    in.pad_connect(0, true, 1);
    core::controller(w)->control = 2;
    units::solo* p = w.one<units::solo>();
    p->control = 2;
    p->wap = 10;
    in.pad_button_event(0, rt::pad_button::rt, true, 1);
    const rt::type_id bullet = rt::registry::global().find("bulletplay_niv1");
    rt::random spread(7);
    double in_flight = 0, frames = 0;
    for (auto _ : state) {
        p->kit.wapb[9] = 999;  // the rifle never runs dry here
        for (int i = 0; i < extra_per_frame; ++i) {
            rt::actor* b = w.create(bullet, p->x + spread.range(-300, 300), p->y + spread.range(-300, 300));
            b->direction = spread.below(360);
        }
        w.frame();
        in_flight += w.count(bullet);
        frames += 1;
    }
    state.counters["bullets"] = in_flight / frames;
    state.counters["actors"] = static_cast<double>(w.all().size());
}
BENCHMARK(bm_forest_firing)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace

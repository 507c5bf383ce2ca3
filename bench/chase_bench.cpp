// A frame of EPISODE VII's chase, the story's busiest drive: the road and its riders, the drive
// boss spitting, the turret held on its stick (a pair of bullets a frame until it overheats),
// the dust, the night's darkness with the truck's headlights, the overlay's gauges.
#include <benchmark/benchmark.h>

#include "runtime/world.hpp"
#include "support/test_world.hpp"

namespace {

void bm_chase_frame(benchmark::State& state) {
    auto s = support::sandbox::game_rooms();
    rt::world& w = s->w();
    w.start();
    w.change_room_now("solo_lvl6A");
    const rt::type_id car = support::type("car_player2");
    const rt::type_id boss = support::type("spiderboss2");
    auto keep_going = [&] {
        // The truck is kept on the road and the first boss standing, so the frame stays the same.
        if (rt::actor* c = w.first(car)) support::set_field(*c, "life", 3);
        if (rt::actor* b = w.first(boss)) support::set_field(*b, "life", 300);
    };
    s->frames(2);
    // The left button held in the right stick's square and dragged down the road, at the boss.
    rt::actor& stick = *w.first(support::type("o_stick_Rcar"));
    const rt::view_state& v = w.view();
    const double mx = (support::field(stick, "analog_x") + 175) * 1280 / v.w;
    const double my = (support::field(stick, "analog_y") + 175) * 720 / v.h;
    w.input().mouse_move(mx, my);
    w.input().mouse_button_event(rt::mouse_button::left, true);
    s->frames(1);
    w.input().mouse_move(mx, my + 100);
    for (int i = 0; i < 300; ++i) {
        keep_going();
        w.frame();
    }
    for (auto _ : state) {
        keep_going();
        w.frame();
    }
    state.counters["actors"] = static_cast<double>(w.all().size());
    state.counters["bullets"] = static_cast<double>(w.count(support::type("bulletplay_niv1")));
}
BENCHMARK(bm_chase_frame)->Unit(benchmark::kMicrosecond);

}  // namespace

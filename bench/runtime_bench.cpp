// The runtime's own share of a frame: N moving actors with box collisions against a type.
#include <benchmark/benchmark.h>

#include "runtime/assets.hpp"
#include "support/test_world.hpp"

namespace {

struct b_mover : rt::actor {
    int hits = 0;
    b_mover() { set_sprite(rt::sprite_id("t_box16")); }
    void on_step() override {
        // Bounce inside the room.
        if (x < 20 || x > 1480) direction = 180 - direction;
        // Negating the angle in degrees mirrors the vertical part of the motion, as 180 minus it
        // mirrors the horizontal: 30 becomes -30 here and 150 above.
        if (y < 20 || y > 1480) direction = -direction;
    }
    void on_collision(rt::type_id, rt::actor&) override { ++hits; }
};
struct b_wall : rt::actor {
    b_wall() { set_sprite(rt::sprite_id("t_box32")); }
};
struct b_target : rt::actor {
    b_target() { set_sprite(rt::sprite_id("t_box16")); }
};

// The sprites come first, since the actors' constructors look them up by name.
void register_bench_types() {
    support::add_test_assets();
    support::register_type<b_wall>("b_wall", {}, {}, true);
    support::register_type<b_target>("b_target");
    support::register_type<b_mover>("b_mover", {}, {"b_wall", "b_target"});
}

// A 1500 x 1500 room with a border and inner blocks of walls (about 300 blocks), 40 moving
// targets and N movers that collide with both.
std::vector<rt::placed_actor> layout(int movers) {
    std::vector<rt::placed_actor> p;
    for (int i = 0; i < 47; ++i) {
        p.push_back({"b_wall", i * 32.0, 0});
        p.push_back({"b_wall", i * 32.0, 1468});
        p.push_back({"b_wall", 0, i * 32.0});
        p.push_back({"b_wall", 1468, i * 32.0});
    }
    // The remainder of b gives the column and the quotient the row: b = 5 starts at 500, 700 and
    // its tenth block stands at 788, just short of the next group at 800.
    for (int b = 0; b < 12; ++b)
        for (int k = 0; k < 10; ++k) p.push_back({"b_wall", 200.0 + (b % 4) * 300 + k * 32, 300.0 + (b / 4) * 400});
    for (int i = 0; i < 40; ++i) p.push_back({"b_target", 100.0 + (i * 37) % 1300, 100.0 + (i * 53) % 1300});
    // Fixed strides give the same layout in every run. Positions repeat after 1400 movers, so with
    // 2000 the last 600 start where the first 600 do.
    for (int i = 0; i < movers; ++i) p.push_back({"b_mover", 50.0 + (i * 71) % 1400, 50.0 + (i * 113) % 1400});
    return p;
}

void bm_frame_of_moving_actors(benchmark::State& state) {
    register_bench_types();
    int n = static_cast<int>(state.range(0));
    support::sandbox s({support::room("b_room", 1500, 1500, layout(n))});
    s.w().start();
    rt::type_id mover = rt::registry::global().find("b_mover");
    int k = 0;
    s.w().for_each(mover, [&](rt::actor& a) {
        a.speed = 4;
        a.direction = (k++ * 37) % 360;
    });
    for (auto _ : state) s.w().frame();
    state.SetItemsProcessed(state.iterations() * n);
    // The inverted rate is in seconds per mover and frame: 1000 movers in a frame of 1 ms give
    // 1e-6. The walls and targets are not counted in n, so their cost is spread over the movers.
    state.counters["ns_per_actor"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(bm_frame_of_moving_actors)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

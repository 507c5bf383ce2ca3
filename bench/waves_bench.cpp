// The wave cycle's share of a crowded frame: ten wave spawners racing along the route at the
// enemy cap (40 enemies alive, so every line and tick asks the cap), the battle loop fading, and
// the HUD lines drawn; the enemies themselves are stand-ins that do nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/game_logic.hpp"
#include "support/test_world.hpp"

namespace {

struct b_enemy : rt::actor {};
struct b_player : rt::actor {};

void bm_wave_at_the_cap(benchmark::State& state) {
    support::add_test_assets();
    support::register_type<b_enemy>("b_enemy", {"o_monster"});
    support::register_type<b_player>("b_player", {"o_players"});
    std::vector<rt::placed_actor> placed{{"game_logic"}, {"txt_loca"}, {"b_player", 700, 700}, {"loops_logic"}};
    for (int i = 0; i < 40; ++i) placed.push_back({"b_enemy", 30.0 * i, 300});
    for (int i = 0; i < 10; ++i) placed.push_back({"zomb_gen"});
    support::sandbox s({support::room("b_wave", 1500, 1500, placed)});
    s.w().start();
    core::controller(s.w())->wave = 9;  // below the extra heavies, so the crowd stays at 40
    const rt::type_id spawner = rt::registry::global().find("zomb_gen");
    for (auto _ : state) {
        s.w().frame();
        // Spawners end after their ticks; keep ten racing.
        while (s.w().count(spawner) < 10) s.w().create(spawner, 0, 0);
    }
}
BENCHMARK(bm_wave_at_the_cap)->Unit(benchmark::kMicrosecond);

}  // namespace

// The game core's share of every frame: the controller's rules and the text table refreshing
// all 185 texts for the current language, in a play room with player 1 and a running countdown.
#include <benchmark/benchmark.h>

#include "core/game_logic.hpp"
#include "support/test_world.hpp"

namespace {

void bm_core_frame(benchmark::State& state) {
    support::add_test_assets();
    support::sandbox s({support::room("b_core", 1500, 1500, {{"game_logic"}, {"txt_loca"}, {"solo", 700, 700}})});
    s.w().start();
    core::controller(s.w())->langue = static_cast<double>(state.range(0));
    for (auto _ : state) s.w().frame();
}
BENCHMARK(bm_core_frame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

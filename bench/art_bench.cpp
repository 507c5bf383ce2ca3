// The start-up cost of art: making every sprite frame and every sound of the manifests, as the
// game does before its first frame. The game's own manifests and the samples are timed apart,
// and each sample sound alone, to show which recipes cost the most.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "art/art.hpp"
#include "runtime/assets.hpp"

namespace {

// Loads a directory's manifests the first time it is asked for and keeps them in a static map for
// later calls. References into a std::map survive later insertions, so a caller may hold one
// catalogue while another is loaded. As the map is local to the function, it also exists for calls
// made before main.
const rt::assets& catalogue(const std::string& dir) {
    static std::map<std::string, rt::assets> loaded;
    auto it = loaded.find(dir);
    if (it == loaded.end()) {
        it = loaded.emplace(dir, rt::assets{}).first;
        // Loaded in place after insertion, so the map's own copy is filled. Callers fetch the
        // catalogue ahead of their timed loop, which keeps this out of the figures.
        it->second.load(dir);
    }
    return it->second;
}

const std::string game_data = std::string(GAME_SOURCE_DIR) + "/data";
// Must stay above the registrations below: sample_sound_args reads it during static
// initialisation, which follows the order of definition.
const std::string sample_data = std::string(GAME_SOURCE_DIR) + "/tests/data";

void make_sprites(benchmark::State& state, const std::string& dir) {
    const rt::assets& cat = catalogue(dir);
    std::size_t pixels = 0;
    for (auto _ : state)
        for (const auto& s : cat.sprites()) {
            auto frames = art::make_sprite(s);
            // Counts the frames of a sprite together: two frames of 40 by 40 add 3200.
            pixels += frames.size() * static_cast<std::size_t>(s.width * s.height);
            benchmark::DoNotOptimize(frames);
        }
    state.counters["sprites"] = static_cast<double>(cat.sprites().size());
    // The sum covers the whole run, and kIsRate divides it by the elapsed time.
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate);
}

void make_sounds(benchmark::State& state, const std::string& dir) {
    const rt::assets& cat = catalogue(dir);
    double seconds = 0;
    for (auto _ : state)
        for (const auto& s : cat.sounds()) {
            auto p = art::make_sound(s);
            seconds += s.length;
            benchmark::DoNotOptimize(p);
        }
    state.counters["sounds"] = static_cast<double>(cat.sounds().size());
    state.counters["audio s/s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}

void BM_game_sprites(benchmark::State& state) { make_sprites(state, game_data); }
void BM_game_sounds(benchmark::State& state) { make_sounds(state, game_data); }
void BM_sample_sprites(benchmark::State& state) { make_sprites(state, sample_data); }
void BM_sample_sounds(benchmark::State& state) { make_sounds(state, sample_data); }

void BM_sample_sound(benchmark::State& state) {
    const rt::assets& cat = catalogue(sample_data);
    // The benchmark's argument is an index into the sounds; at() throws if it is out of range.
    const rt::sound_info& s = cat.sounds().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(s.name);
    for (auto _ : state) benchmark::DoNotOptimize(art::make_sound(s));
}

void sample_sound_args(benchmark::internal::Benchmark* b) {
    for (std::size_t i = 0; i < catalogue(sample_data).sounds().size(); ++i) b->Arg(static_cast<int>(i));
}

}  // namespace

BENCHMARK(BM_game_sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_game_sounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sample_sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sample_sounds)->Unit(benchmark::kMillisecond);
// Apply calls sample_sound_args at once, so the sample manifests are read while the benchmarks
// register, before main.
BENCHMARK(BM_sample_sound)->Apply(sample_sound_args)->Unit(benchmark::kMillisecond);

// Start-up and memory of the windowed game, each run in a fresh process (game_probe) as a player
// launches it, with today's pictures and sounds and with three times as many (today's recipes
// repeated under new names):
//
//   startup_to_first_frame  launch to the first room's first frame drawn and finished; the time
//                           is the launch's, `cpu_ms` the processor time of all its threads until
//                           it exits just after that frame.
//   window_memory           resident memory after a minute of game (1800 frames) of the heaviest
//                           frame in the forest, and the peak on the way.
//
// Sounds are made for OpenAL Soft's null output, so no sound card is needed and none is heard.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game_setup.hpp"
#include "runtime/assets.hpp"

extern char** environ;

namespace {

struct probe_result {
    std::string error;
    double first_frame_ms = 0;  // from launch
    double cpu_ms = 0;          // every thread of the probe, until it exited
    double rss_mb = 0, peak_mb = 0;
};

probe_result run_probe(int content, int frames) {
    probe_result res;
    const std::string content_arg = std::to_string(content), frames_arg = std::to_string(frames);
    std::vector<char*> args{const_cast<char*>(GAME_PROBE), const_cast<char*>("--content"),
                            const_cast<char*>(content_arg.c_str()), const_cast<char*>("--frames"),
                            const_cast<char*>(frames_arg.c_str()), nullptr};
    std::vector<std::string> env_text{"ALSOFT_DRIVERS=null"};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ALSOFT_DRIVERS=", 15) != 0) env_text.emplace_back(*e);
    std::vector<char*> env;
    for (auto& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return {"no pipe"};
    posix_spawn_file_actions_t acts;
    posix_spawn_file_actions_init(&acts);
    posix_spawn_file_actions_adddup2(&acts, out[1], 1);
    posix_spawn_file_actions_addclose(&acts, out[0]);
    pid_t pid = 0;
    const auto launched = std::chrono::steady_clock::now();
    int spawned = posix_spawn(&pid, GAME_PROBE, &acts, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&acts);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {std::string("cannot start game_probe: ") + std::strerror(spawned)};
    }
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {"game_probe failed (no display?)"};

    std::istringstream in(text);
    std::string key;
    long long value = 0;
    while (in >> key >> value) {
        if (key == "first_frame_ns") {
            auto shown = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(value));
            res.first_frame_ms = std::chrono::duration<double, std::milli>(shown - launched).count();
        } else if (key == "rss_kb") {
            res.rss_mb = static_cast<double>(value) / 1024;
        } else if (key == "peak_kb") {
            res.peak_mb = static_cast<double>(value) / 1024;
        }
    }
    res.cpu_ms = (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 +
                 (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e3;
    return res;
}

void count_content(benchmark::State& state, int content) {
    game::setup();
    state.counters["sprites"] = static_cast<double>(content * rt::assets::global().sprites().size());
    state.counters["sounds"] = static_cast<double>(content * rt::assets::global().sounds().size());
}

void startup_to_first_frame(benchmark::State& state) {
    const int content = static_cast<int>(state.range(0));
    double cpu = 0;
    for (auto _ : state) {
        probe_result r = run_probe(content, 0);
        if (!r.error.empty()) {
            state.SkipWithError(r.error.c_str());
            return;
        }
        state.SetIterationTime(r.first_frame_ms / 1e3);
        cpu += r.cpu_ms;
    }
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
    count_content(state, content);
}
BENCHMARK(startup_to_first_frame)->ArgName("content")->Arg(1)->Arg(3)->UseManualTime()->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void window_memory(benchmark::State& state) {
    const int content = static_cast<int>(state.range(0));
    for (auto _ : state) {
        probe_result r = run_probe(content, 1800);
        if (!r.error.empty()) {
            state.SkipWithError(r.error.c_str());
            return;
        }
        state.counters["rss_mb"] = r.rss_mb;
        state.counters["peak_mb"] = r.peak_mb;
    }
    count_content(state, content);
}
BENCHMARK(window_memory)->ArgName("content")->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

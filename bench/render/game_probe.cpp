// The windowed game as a player starts it, in a process of its own, for the start-up and memory
// benchmarks (startup_bench.cpp runs it):
//
//   game_probe [--content N] [--frames F]
//
// Starts as `game` does, with the catalogue's pictures and sounds repeated N times over (1: as
// today), draws the first room's first frame and prints `first_frame_ns T` (the steady clock, so
// the parent can tell the time from launch). With F frames it then plays the heavy frame for F
// frames as fast as they come and prints `rss_kb R` and `peak_kb P` from /proc/self/status.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include <epoxy/gl.h>

#include "art_bridge.hpp"
#include "game_setup.hpp"
#include "platform/sdl/app.hpp"
#include "render/heavy_frame.hpp"
#include "runtime/assets.hpp"
#include "support/test_world.hpp"

namespace {

long status_kb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field) + 1);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    int content = 1, frames = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--content") == 0) content = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--frames") == 0) frames = std::atoi(argv[i + 1]);
    }
    try {
        const rt::room_order& rooms = game::setup();
        bench::repeat_content(rt::assets::global(), content);
        platform::sdl_app app(rt::assets::global(), game::art_pictures, game::art_samples);
        support::temp_dir save;
        rt::world w({save.path, 1, &app.system(), &rooms});
        app.attach(w);
        w.start();
        w.frame();
        app.window().swap();
        glFinish();
        const auto shown = std::chrono::steady_clock::now().time_since_epoch();
        std::cout << "first_frame_ns " << std::chrono::duration_cast<std::chrono::nanoseconds>(shown).count()
                  << std::endl;
        if (frames > 0) {
            bench::stage_heavy_frame(w);
            for (int i = 0; i < frames && !w.quit_requested(); ++i) {
                app.pump(w);
                w.frame();
                app.window().swap();
            }
            std::cout << "rss_kb " << status_kb("VmRSS:") << "\npeak_kb " << status_kb("VmHWM:") << std::endl;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "game_probe: " << e.what() << '\n';
        return 1;
    }
}

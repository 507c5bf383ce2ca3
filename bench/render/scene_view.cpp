// Shows the renderer benchmark's heavy frame in the game's window at 30 frames per second, to
// look at what it draws (screenshots under Xvfb). scene_view [SECONDS]: closes by itself after
// that long.
#include <cstdlib>

#include <SDL2/SDL.h>

#include "art_bridge.hpp"
#include "game_setup.hpp"
#include "platform/sdl/app.hpp"
#include "render/heavy_frame.hpp"
#include "runtime/assets.hpp"
#include "support/test_world.hpp"

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
    try {
        const rt::room_order& rooms = game::setup();
        platform::sdl_app app(rt::assets::global(), game::art_pictures, game::art_samples);
        support::temp_dir save;
        rt::world w({save.path, 7, &app.system(), &rooms});
        app.attach(w);
        w.start();
        bench::stage_heavy_frame(w);
        const Uint64 start = SDL_GetTicks64();
        while (!w.quit_requested()) {
            if (seconds > 0 && static_cast<double>(SDL_GetTicks64() - start) / 1000 > seconds) break;
            app.step(w);
        }
        return 0;
    } catch (const std::exception& e) {
        platform::sdl_app::report_fatal(e.what());
        return 1;
    }
}

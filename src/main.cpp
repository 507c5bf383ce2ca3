// The game: the first room in a window at 30 frames per second, settings in the player's own
// data folder. No command-line options; configuration is the settings file and the options
// screen.
#include <random>

#include "art_bridge.hpp"
#include "game_setup.hpp"
#include "platform/sdl/app.hpp"
#include "runtime/assets.hpp"

int main(int, char**) {
    try {
        const rt::room_order& rooms = game::setup();
        platform::sdl_app app(rt::assets::global(), game::art_pictures, game::art_samples);
        // A new game each launch; the logic draws every random number from this one seed.
        std::uint64_t seed = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
        rt::world w({platform::sdl_app::save_dir(), seed, &app.system(), &rooms});
        app.run(w);
        return 0;
    } catch (const std::exception& e) {
        platform::sdl_app::report_fatal(e.what());
        return 1;
    }
}

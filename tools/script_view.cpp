// script_view: the game in its window, with a game_sim script acting at its frames, to look at a
// moment of play that takes long to reach by hand (a late wave, a full field) and take a
// screenshot of it. The keyboard and mouse work as in the game.
//
//   script_view SCRIPT [SECONDS]
//
// The game starts in its first room as `game` does, with a fresh save folder; each command acts
// before the frame it names; after SECONDS (if given) the program ends.
#include <cstdlib>
#include <iostream>
#include <string>

#include <SDL2/SDL.h>

#include "art_bridge.hpp"
#include "game_setup.hpp"
#include "platform/sdl/app.hpp"
#include "runtime/assets.hpp"
#include "sim/runner.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: script_view SCRIPT [SECONDS]\n";
        return 2;
    }
    try {
        const rt::room_order& rooms = game::setup();
        sim::script_player script(sim::read_script(argv[1], &rooms));
        double seconds = 0;
        if (argc > 2) {
            char* end = nullptr;
            seconds = std::strtod(argv[2], &end);
            if (*end != '\0' || !(seconds >= 0)) throw sim::usage_error(std::string("SECONDS is not a number: ") + argv[2]);
        }

        platform::sdl_app app(rt::assets::global(), game::art_pictures, game::art_samples);
        const sim::temporary_folder save("script_view");
        rt::world w({save.path, 1, &app.system(), &rooms});
        // Each command acts before the input handlers of the frame it names, as in game_sim,
        // catch-up frames included.
        w.before_input = [&](rt::world& wd) { script.feed(wd); };
        app.attach(w);
        w.start();
        const Uint64 start = SDL_GetTicks64();
        while (!w.quit_requested()) {
            if (seconds > 0 && static_cast<double>(SDL_GetTicks64() - start) / 1000 > seconds) break;
            app.step(w);
        }
        return 0;
    } catch (const sim::usage_error& e) {
        std::cerr << "script_view: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        platform::sdl_app::report_fatal(e.what());
        return 1;
    }
}

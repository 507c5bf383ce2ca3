// Shows the benchmark's scene in a window at 30 frames per second, to look at what the renderer
// draws (screenshots under Xvfb). scene_view [SECONDS]: closes by itself after that long.
#include <cstdlib>
#include <iostream>

#include <SDL2/SDL.h>

#include "platform/sdl/frame_clock.hpp"
#include "platform/sdl/gl_window.hpp"
#include "platform/sdl/renderer.hpp"
#include "render/scene.hpp"

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 0;
    try {
        bench::add_scene_assets();
        platform::gl_window win("Infected Waves: renderer scene", 1280, 720, false);
        platform::renderer r;
        bench::load(r);
        bench::scene s;
        rt::frame_lists f;
        auto now = [] { return SDL_GetTicks64() / 1000.0; };
        double start = now();
        platform::frame_clock clock(start);
        for (;;) {
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (e.type == SDL_QUIT) return 0;
            if (seconds > 0 && now() - start > seconds) return 0;
            int n = clock.due(now());
            for (int i = 0; i < n; ++i) {
                s.frame(f);
                int w = 0, h = 0;
                win.drawable_size(w, h);
                r.draw_frame(f, s.targets(), w, h);
            }
            if (n) win.swap();
            else SDL_Delay(2);
        }
    } catch (const std::exception& e) {
        std::cerr << "scene_view: " << e.what() << '\n';
        return 1;
    }
}

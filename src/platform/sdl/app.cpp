#include "platform/sdl/app.hpp"

#include <future>
#include <iostream>

#include <SDL2/SDL.h>
#include <malloc.h>


namespace platform {

namespace {
double now_seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

sdl_app::sdl_app(const rt::assets& cat, const picture_maker& pictures, sound_maker sounds) {
    // Pictures and tunes are made in large buffers that live a moment, on many threads. The C
    // library's allocator would raise its thresholds after the first of them and then keep the
    // memory of all the others in its per-thread pools for good; with the thresholds fixed, a
    // large buffer goes back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    // A touch screen's first finger is the mouse in the game's own terms; SDL's imitation mouse
    // events are ignored, and a mouse never makes touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The pictures are made on the other cores while the window and its GL context open.
    std::future<made_pictures> made =
        std::async(std::launch::async, [&cat, &pictures] { return renderer::make_pictures(cat, pictures); });
    try {
        window_ = std::make_unique<gl_window>("Infected Waves", start_w, start_h, false,
                                              SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        renderer_ = std::make_unique<renderer>();
    } catch (...) {
        made.wait();
        throw;
    }
    renderer_->load_sprites(cat, made.get());
    renderer_->load_fonts(cat);
    // The sounds are made in the background once the first frame is up.
    sound_ = std::make_unique<sound_device>(cat, std::move(sounds));
    system_ = std::make_unique<sdl_system>(window_->sdl());
    int w = 0, h = 0;
    window_->size(w, h);
    input_.set_window(w, h);
}

sdl_app::~sdl_app() = default;

void sdl_app::report_fatal(const std::string& why) {
    std::cerr << "game: " << why << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Infected Waves", why.c_str(), nullptr);
}

std::filesystem::path sdl_app::save_dir() {
    if (char* p = SDL_GetPrefPath("", "infected-waves")) {
        std::filesystem::path dir = p;
        SDL_free(p);
        return dir;
    }
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "infected-waves";
    std::cerr << "game: no folder for saved settings (" << SDL_GetError() << "); using " << dir.string() << '\n';
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

void sdl_app::attach(rt::world& w) {
    w.after_draw = [this](rt::world& wd) {
        // Played while the frame's actors still hold their targets: a room change after the
        // frame may free them.
        draw(wd);
        sound_->sync(wd.sound());
        input_.after_frame(wd.input(), window_->sdl());
    };
    pump(w);
    clock_ = frame_clock(now_seconds());
}

void sdl_app::draw(rt::world& w) {
    int dw = 0, dh = 0;
    window_->drawable_size(dw, dh);
    renderer_->draw_frame(w.lists(), w.targets(), dw, dh);
}

void sdl_app::pump(rt::world& w) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            close_requested_ = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int ww = 0, wh = 0;
            window_->size(ww, wh);
            input_.set_window(ww, wh);
            continue;
        }
        // Alt+Enter switches between a window and the whole screen.
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)) {
            window_->toggle_fullscreen();
            continue;
        }
        input_.handle(e, w.input());
    }
    int ww = 0, wh = 0;
    window_->size(ww, wh);
    w.input().set_window_size(ww, wh);
}

int sdl_app::step(rt::world& w) {
    pump(w);
    // Closing the window ends the program the game's own way, so the room end saves settings;
    // asked again each frame in case another room change was asked first.
    if (close_requested_ && !w.end_pending()) w.end_program();
    int n = clock_.due(now_seconds());
    int ran = 0;
    for (; ran < n && !w.quit_requested(); ++ran) w.frame();
    if (ran > 0) {
        window_->swap();
    } else {
        double wait = clock_.wait(now_seconds());
        if (wait > 0.002) SDL_Delay(static_cast<Uint32>((wait - 0.001) * 1000));
    }
    return ran;
}

void sdl_app::run(rt::world& w) {
    attach(w);
    w.start();
    while (!w.quit_requested()) step(w);
}

}  // namespace platform

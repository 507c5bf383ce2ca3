// An SDL2 window with an OpenGL 3.3 core context (through libepoxy), or a hidden one for tests
// and benchmarks that draw off-screen.
#pragma once

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace platform {

struct window_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class gl_window {
public:
    // Opens SDL's video (and whatever else `sdl_flags` asks), a resizable window and its
    // context. Throws window_error with SDL's reason when there is no display or no GL 3.3.
    gl_window(const std::string& title, int w, int h, bool hidden, unsigned sdl_flags = 0);
    ~gl_window();
    gl_window(const gl_window&) = delete;
    gl_window& operator=(const gl_window&) = delete;

    SDL_Window* sdl() const { return window_; }
    void swap();
    // Window size in window units (mouse coordinates) and the drawable's size in pixels.
    void size(int& w, int& h) const;
    void drawable_size(int& w, int& h) const;
    void toggle_fullscreen();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    unsigned flags_;
    bool fullscreen_ = false;
};

}  // namespace platform

// The windowed game: an SDL window with the renderer, sound, input and system services, and the
// loop that runs the world at 30 frames per second and draws after every frame.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/frame_clock.hpp"
#include "platform/sdl/gl_window.hpp"
#include "platform/sdl/renderer.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "platform/sdl/sound.hpp"
#include "runtime/world.hpp"

namespace platform {

class sdl_app {
public:
    static constexpr int start_w = 1280, start_h = 720;

    // Opens the window, makes every sprite's picture and opens the sound device; throws
    // window_error without a display or OpenGL 3.3.
    sdl_app(const rt::assets& cat, const picture_maker& pictures, sound_maker sounds);
    ~sdl_app();
    sdl_app(const sdl_app&) = delete;
    sdl_app& operator=(const sdl_app&) = delete;

    rt::system_services& system() { return *system_; }
    // Says why the game cannot go on: on stderr, and in a message box when there is a display.
    static void report_fatal(const std::string& why);
    // The player's save folder (SDL's preference folder), made when missing.
    static std::filesystem::path save_dir();

    // Hooks the world to the backend (drawing, sound and rumble after each frame) and reads the
    // events that are waiting, so pads already plugged in are seen by the first room.
    void attach(rt::world& w);
    // Runs the world from its first room until it ends or the window is closed.
    void run(rt::world& w);
    // One pass of the loop: events, the frames that are due, the picture. Returns the frames run.
    int step(rt::world& w);
    // Reads waiting events into the world's input.
    void pump(rt::world& w);

    gl_window& window() { return *window_; }

private:
    void draw(rt::world& w);

    std::unique_ptr<gl_window> window_;
    std::unique_ptr<renderer> renderer_;
    std::unique_ptr<sound_device> sound_;
    std::unique_ptr<sdl_system> system_;
    sdl_input input_;
    frame_clock clock_{0};
    bool close_requested_ = false;
};

}  // namespace platform

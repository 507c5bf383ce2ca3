// SDL's events into the game's input state (rt::input_state), and the requests the game makes
// back (pointer warp, cursor, rumble).
//
// Keys go by their layout-aware key code, so an AZERTY keyboard's letters read as the letters
// printed on them; the digit row reads as digits on every layout, and the numeric keypad's
// digits as the keypad's own keys. The pointer is converted into
// overlay units through the letterbox. The first finger on a touch screen is touch point 0, the
// mouse (SDL's own mouse events made from touches are ignored), later fingers points 1 to 4; a
// double tap is a right-button press and release. Gamepads keep their slot by identity, so one
// that is unplugged and plugged back in gets its old slot.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sdl/letterbox.hpp"
#include "runtime/input.hpp"

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;

namespace platform {

class sdl_input {
public:
    static constexpr std::uint32_t double_tap_ms = 300;
    static constexpr double double_tap_distance = 40;  // overlay units
    static constexpr double trigger_pressed = 0.5;     // a trigger pulled this far is held

    sdl_input() = default;
    ~sdl_input();
    sdl_input(const sdl_input&) = delete;
    sdl_input& operator=(const sdl_input&) = delete;

    // The window's size in window units (mouse coordinates), for the letterbox.
    void set_window(double w, double h);
    // Feeds one event.
    void handle(const SDL_Event& e, rt::input_state& in);
    // After each frame: pointer warp, cursor visibility and both rumble motors of every pad.
    void after_frame(rt::input_state& in, SDL_Window* window);

    // A key as the game codes it (letters capital ASCII, digits, the rt::key codes), or -1.
    static int key_code(int sdl_keycode, int sdl_scancode);
    int slot_of_instance(int instance) const;

private:
    struct pad {
        _SDL_GameController* ctrl = nullptr;
        int instance = -1;
        std::uint64_t identity = 0;
        int slot = -1;
        double rumble_l = 0, rumble_r = 0;
    };
    void pad_added(int device_index, rt::input_state& in);
    void pad_removed(int instance, rt::input_state& in);
    std::uint64_t identity_of(_SDL_GameController* c) const;
    void finger(const SDL_Event& e, rt::input_state& in);
    void key(int code, bool down, rt::input_state& in);

    fit_rect box_;
    double win_w_ = rt::overlay_w, win_h_ = rt::overlay_h;
    std::array<int, rt::key::count> key_down_{};  // physical keys held per game key
    std::vector<pad> pads_;
    std::array<std::uint64_t, rt::pad_slots> remembered_{};  // who had each slot last
    // Touch: the finger on each touch point (0 when free).
    std::array<std::int64_t, rt::touch_points> fingers_{};
    std::array<bool, rt::touch_points> finger_used_{};
    // The last short tap, for double taps.
    bool tap_valid_ = false;
    std::uint32_t tap_up_ms_ = 0;
    double tap_x_ = 0, tap_y_ = 0;
    std::array<std::uint32_t, rt::touch_points> down_ms_{};
    std::array<double, rt::touch_points> down_x_{}, down_y_{};
    int right_from_tap_ = -1;  // the touch point whose release ends the right press
    bool cursor_visible_ = true;
};

}  // namespace platform

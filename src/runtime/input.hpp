// Input state as the game reads it. A backend (SDL, or the game_sim script) reports raw events
// between frames; begin_frame turns them into held, pressed and released states. Touch point 0
// is the mouse with its left button; virtual keys bound to overlay rectangles act as keyboard keys
// while a touch point is held on them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// Key codes: letters are their capital ASCII codes, digits their ASCII codes. The numeric
// keypad's digits are keys of their own (numpad0 + n), apart from the digit row's.
namespace key {
constexpr int backspace = 8, tab = 9, enter = 13, shift = 16, control = 17, alt = 18, escape = 27,
              space = 32, left = 37, up = 38, right = 39, down = 40, del = 46;
constexpr int numpad0 = 96;  // to numpad0 + 9
constexpr int f1 = 112;
constexpr int count = 256;
}  // namespace key

enum class mouse_button { left = 0, right = 1, middle = 2 };

enum class pad_button {
    a, b, x, y, start, back, lb, rb, ls, rs, dpad_up, dpad_down, dpad_left, dpad_right,
    lt, rt,  // the triggers, also analog
    count
};
enum class pad_axis { lx, ly, rx, ry, count };

constexpr int touch_points = 5;
constexpr int pad_slots = 8;
constexpr double overlay_w = 1280, overlay_h = 720;

// Name tables shared by the script reader and the tests.
int key_from_name(const std::string& name);          // -1 when unknown
int pad_button_from_name(const std::string& name);   // -1 when unknown
int pad_axis_from_name(const std::string& name);     // -1 (lt, rt map to buttons)

struct edge_state {
    bool held = false, pressed = false, released = false;
    bool raw = false;            // the device's current state
    bool press_event = false;    // went down since the last frame
    bool release_event = false;  // went up since the last frame
    bool stale = false;          // held across a room change: its release is not reported
};

struct pad_state {
    bool connected = false;
    std::uint64_t identity = 0;
    std::array<edge_state, static_cast<int>(pad_button::count)> buttons{};
    std::array<double, static_cast<int>(pad_button::count)> button_values{};
    std::array<double, static_cast<int>(pad_axis::count)> axes{};
    double deadzone = 0;
    double motor_left = 0, motor_right = 0;
};

struct virtual_key_entry {
    int handle;
    int key;
    double x1, y1, x2, y2;  // overlay rectangle
};

class input_state {
public:
    // --- events from a backend, between frames (overlay units for positions)
    void key_event(int code, bool down);
    void mouse_button_event(mouse_button b, bool down);
    void mouse_move(double ox, double oy);
    void wheel_event(int dir);  // +1 up, -1 down
    void touch_event(int point, bool down, double ox, double oy);  // points 1 to 4; 0 is the mouse
    void touch_move(int point, double ox, double oy);
    void pad_connect(int slot, bool connected, std::uint64_t identity = 0);
    void pad_button_event(int slot, pad_button b, bool down, double value = -1);
    void pad_axis_event(int slot, pad_axis a, double value);

    // --- frame bracket, called by the world
    void begin_frame();
    void end_frame();
    // A room change: inputs held now report no release in the new room.
    void room_changed();

    // --- reading, for the game
    bool key_held(int k) const { return valid_key(k) && keys_[k].held; }
    bool key_pressed(int k) const { return valid_key(k) && keys_[k].pressed; }
    bool key_released(int k) const { return valid_key(k) && keys_[k].released; }
    bool any_key_pressed() const;
    // Held this frame by a touch on a virtual key (the physical key may be down as well).
    bool key_touched(int k) const { return valid_key(k) && touched_keys_[k]; }

    bool mouse_held(mouse_button b) const { return mouse_[static_cast<int>(b)].held; }
    bool mouse_pressed(mouse_button b) const { return mouse_[static_cast<int>(b)].pressed; }
    bool mouse_released(mouse_button b) const { return mouse_[static_cast<int>(b)].released; }
    bool wheel_up() const { return wheel_up_; }
    bool wheel_down() const { return wheel_down_; }
    double mouse_x() const { return touch_x_[0]; }  // overlay units
    double mouse_y() const { return touch_y_[0]; }

    bool touch_held(int p) const { return valid_touch(p) && touch_[p].held; }
    bool touch_pressed(int p) const { return valid_touch(p) && touch_[p].pressed; }
    bool touch_released(int p) const { return valid_touch(p) && touch_[p].released; }
    double touch_x(int p) const { return valid_touch(p) ? touch_x_[p] : 0; }  // overlay units
    double touch_y(int p) const { return valid_touch(p) ? touch_y_[p] : 0; }

    bool pad_connected(int slot) const { return valid_slot(slot) && pads_[slot].connected; }
    bool pad_held(int slot, pad_button b) const;
    bool pad_pressed(int slot, pad_button b) const;
    bool pad_released(int slot, pad_button b) const;
    double pad_button_value(int slot, pad_button b) const;
    // Stick axis after the slot's dead zone: values inside it read 0.
    double pad_axis_value(int slot, pad_axis a) const;
    void set_deadzone(int slot, double dz);
    double deadzone(int slot) const { return valid_slot(slot) ? pads_[slot].deadzone : 0; }
    void set_vibration(int slot, double left, double right);
    double motor_left(int slot) const { return valid_slot(slot) ? pads_[slot].motor_left : 0; }
    double motor_right(int slot) const { return valid_slot(slot) ? pads_[slot].motor_right : 0; }
    int pads_connected() const;
    const pad_state& pad(int slot) const { return pads_.at(static_cast<std::size_t>(slot)); }
    // Slot of a pad identity seen before, or -1.
    int slot_of_identity(std::uint64_t identity) const;

    // Virtual keys bound to overlay rectangles.
    int add_virtual_key(double x, double y, double w, double h, int key);
    void delete_virtual_key(int handle);
    const std::vector<virtual_key_entry>& virtual_keys() const { return vkeys_; }

    // Requests the backend carries out: pointer warp (window points) and cursor visibility.
    void warp_pointer(double wx, double wy);
    bool take_warp(double& wx, double& wy);
    void set_cursor_visible(bool v) { cursor_visible_ = v; }
    bool cursor_visible() const { return cursor_visible_; }
    // Window size, for converting warp targets; set by the backend.
    void set_window_size(double w, double h) { window_w_ = w; window_h_ = h; }
    double window_w() const { return window_w_; }
    double window_h() const { return window_h_; }

    // Whether the device has a touch screen (a finger was ever seen).
    bool touch_seen() const { return touch_seen_; }

private:
    static bool valid_key(int k) { return k >= 0 && k < key::count; }
    static bool valid_touch(int p) { return p >= 0 && p < touch_points; }
    static bool valid_slot(int s) { return s >= 0 && s < pad_slots; }
    static void raw_event(edge_state& e, bool down);
    static void settle(edge_state& e, bool now);

    std::array<edge_state, key::count> keys_{};
    std::array<bool, key::count> phys_keys_{};
    std::array<bool, key::count> touched_keys_{};
    std::array<edge_state, 3> mouse_{};
    std::array<edge_state, touch_points> touch_{};
    std::array<double, touch_points> touch_x_{}, touch_y_{};
    std::array<pad_state, pad_slots> pads_{};
    std::array<std::uint64_t, pad_slots> slot_identity_{};
    std::vector<virtual_key_entry> vkeys_;
    int next_vkey_ = 1;
    int wheel_pending_up_ = 0, wheel_pending_down_ = 0;
    bool wheel_up_ = false, wheel_down_ = false;
    bool warp_pending_ = false;
    double warp_x_ = 0, warp_y_ = 0;
    bool cursor_visible_ = true;
    double window_w_ = 1280, window_h_ = 720;
    bool touch_seen_ = false;
};

}  // namespace rt

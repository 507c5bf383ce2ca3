/*
 * Turns SDL events into calls on an rt::input_state and carries the game's own wishes back to SDL.
 * handle sorts each event: keys are mapped and counted, mouse and finger positions pass from
 * window to overlay units through the letterbox, and pad events are matched to a game slot by SDL
 * instance id. That letterbox comes from set_window, which has to be called with the window's size
 * before positions mean anything and again whenever it changes. The list of open pads is shared by
 * connecting, event lookup and rumble. after_frame runs the other way, for pointer warps, cursor
 * visibility and rumble.
 */
#include "platform/sdl/sdl_input.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL2/SDL.h>

namespace platform {

namespace {

// Gives -1 for a button the game has no counterpart for, which handle then drops. The triggers are
// not here because SDL reports them as axes.
int button_of(Uint8 b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return static_cast<int>(rt::pad_button::a);
    case SDL_CONTROLLER_BUTTON_B: return static_cast<int>(rt::pad_button::b);
    case SDL_CONTROLLER_BUTTON_X: return static_cast<int>(rt::pad_button::x);
    case SDL_CONTROLLER_BUTTON_Y: return static_cast<int>(rt::pad_button::y);
    case SDL_CONTROLLER_BUTTON_START: return static_cast<int>(rt::pad_button::start);
    case SDL_CONTROLLER_BUTTON_BACK: return static_cast<int>(rt::pad_button::back);
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return static_cast<int>(rt::pad_button::lb);
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return static_cast<int>(rt::pad_button::rb);
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return static_cast<int>(rt::pad_button::ls);
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return static_cast<int>(rt::pad_button::rs);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return static_cast<int>(rt::pad_button::dpad_up);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return static_cast<int>(rt::pad_button::dpad_down);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return static_cast<int>(rt::pad_button::dpad_left);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return static_cast<int>(rt::pad_button::dpad_right);
    default: return -1;
    }
}

// Takes the running hash as h, so calls can be chained over several pieces of data; with n of 0 it
// returns h unchanged.
std::uint64_t fnv1a(std::uint64_t h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ULL;
    }
    return h;
}

}  // namespace

// Has to run while SDL's controller subsystem is still up, since it closes the handles that
// pad_added opened.
sdl_input::~sdl_input() {
    for (auto& p : pads_)
        if (p.ctrl) SDL_GameControllerClose(p.ctrl);
}

// The size is in window units, as SDL's mouse events are, not in drawable pixels. The floor of 1
// keeps an empty window from giving the letterbox a zero size.
void sdl_input::set_window(double w, double h) {
    win_w_ = std::max(1.0, w);
    win_h_ = std::max(1.0, h);
    box_ = letterbox(win_w_, win_h_);
}

// The order of the tests matters: the typed symbol wins for letters and digits, and the key's
// place is asked only after that. On AZERTY the first digit key types '&', passes both symbol
// tests and becomes '1' by its scancode. A key the game does not know gives -1, which key ignores.
int sdl_input::key_code(int k, int sc) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return k;
    // The digit row by its place: on AZERTY it types & é " ' ... without shift.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    // Zero needs its own test because SDL numbers the scancodes 1 to 9 and then 0; the keypad is
    // laid out the same way.
    if (sc == SDL_SCANCODE_0) return '0';
    // The keypad's digits by their place too, whether Num Lock is on or not: they are keys of
    // their own, not the digit row's.
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return rt::key::numpad0 + 1 + (sc - SDL_SCANCODE_KP_1);
    if (sc == SDL_SCANCODE_KP_0) return rt::key::numpad0;
    // Reached when the symbol is a keypad digit but the scancode is not, as with a remapped key.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return rt::key::numpad0 + 1 + (k - SDLK_KP_1);
    if (k == SDLK_KP_0) return rt::key::numpad0;
    if (k >= SDLK_F1 && k <= SDLK_F12) return rt::key::f1 + (k - SDLK_F1);
    switch (k) {
    case SDLK_BACKSPACE: return rt::key::backspace;
    case SDLK_TAB: return rt::key::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return rt::key::enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return rt::key::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return rt::key::control;
    case SDLK_LALT:
    case SDLK_RALT: return rt::key::alt;
    case SDLK_ESCAPE: return rt::key::escape;
    case SDLK_SPACE: return rt::key::space;
    case SDLK_LEFT: return rt::key::left;
    case SDLK_UP: return rt::key::up;
    case SDLK_RIGHT: return rt::key::right;
    case SDLK_DOWN: return rt::key::down;
    case SDLK_DELETE: return rt::key::del;
    default: return -1;
    }
}

// Counts the physical keys held for each code. With both shifts down the count is 2; the first
// release makes it 1 and reports nothing, the second makes it 0 and reports the key up. A release
// without a press leaves the count at 0.
void sdl_input::key(int code, bool down, rt::input_state& in) {
    if (code < 0 || code >= rt::key::count) return;
    // Both shift keys (and both Ctrl, Alt and Enter keys) are one game key: it is up when the
    // last goes up.
    int& n = key_down_[static_cast<std::size_t>(code)];
    if (down) {
        if (n++ == 0) in.key_event(code, true);
    } else if (n > 0 && --n == 0) {
        in.key_event(code, false);
    }
}

// Must be asked before the pad joins pads_, or the pad would find its own identity taken and get
// the next one.
std::uint64_t sdl_input::identity_of(_SDL_GameController* c) const {
    SDL_Joystick* j = SDL_GameControllerGetJoystick(c);
    SDL_JoystickGUID guid = SDL_JoystickGetGUID(j);
    std::uint64_t h = fnv1a(0xcbf29ce484222325ULL, guid.data, sizeof guid.data);
    if (const char* serial = SDL_GameControllerGetSerial(c)) h = fnv1a(h, serial, std::strlen(serial));
    // Two pads of one kind without serials: the lowest identity of that kind not in use now, so
    // either one, unplugged and back, finds its slot again.
    for (std::uint64_t k = 0;; ++k) {
        // The low bit is forced on so that no identity is 0, which in remembered_ marks a slot
        // nobody has had.
        std::uint64_t id = (h ^ (0x9e3779b97f4a7c15ULL * k)) | 1;
        if (std::none_of(pads_.begin(), pads_.end(), [&](const pad& p) { return p.identity == id; })) return id;
    }
}

void sdl_input::pad_added(int device_index, rt::input_state& in) {
    SDL_GameController* c = SDL_GameControllerOpen(device_index);
    if (!c) return;
    // Later events name the pad by this instance id; the device index serves only to open it.
    int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (slot_of_instance(instance) >= 0) {  // announced twice
        // Opening an open controller again only raises SDL's reference count, so this close gives
        // back the extra reference and the first handle stays good.
        SDL_GameControllerClose(c);
        return;
    }
    std::uint64_t id = identity_of(c);
    // Its old slot when it is free; else a slot nobody had; else any free slot.
    int slot = in.slot_of_identity(id);
    if (slot >= 0 && in.pad_connected(slot)) slot = -1;
    // If a pad leaves slot 0 and a different one arrives, the newcomer takes a free, never used
    // slot 1, and slot 0 waits for its old owner.
    for (int s = 0; slot < 0 && s < rt::pad_slots; ++s)
        if (!in.pad_connected(s) && remembered_[static_cast<std::size_t>(s)] == 0) slot = s;
    for (int s = 0; slot < 0 && s < rt::pad_slots; ++s)
        if (!in.pad_connected(s)) slot = s;
    if (slot < 0) {
        SDL_GameControllerClose(c);
        return;
    }
    // Kept when the pad is unplugged, which is what holds the slot back from newcomers while
    // unused ones remain.
    remembered_[static_cast<std::size_t>(slot)] = id;
    pads_.push_back({c, instance, id, slot});
    in.pad_connect(slot, true, id);
}

// A pad that was turned away for want of a slot is not in the list, so its removal does nothing.
void sdl_input::pad_removed(int instance, rt::input_state& in) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const pad& p) { return p.instance == instance; });
    if (it == pads_.end()) return;
    in.pad_connect(it->slot, false);
    SDL_GameControllerClose(it->ctrl);
    pads_.erase(it);
}

int sdl_input::slot_of_instance(int instance) const {
    for (const auto& p : pads_)
        if (p.instance == instance) return p.slot;
    return -1;
}

void sdl_input::finger(const SDL_Event& e, rt::input_state& in) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    // SDL gives finger positions as fractions of the window: 0.25 across a window 1600 wide is
    // 400, which the letterbox then turns into overlay units.
    double ox = box_.to_overlay_x(f.x * win_w_), oy = box_.to_overlay_y(f.y * win_h_);
    auto fid = static_cast<std::int64_t>(f.fingerId);
    int point = -1;
    for (int p = 0; p < rt::touch_points; ++p)
        if (finger_used_[static_cast<std::size_t>(p)] && fingers_[static_cast<std::size_t>(p)] == fid) point = p;
    // Captures point by reference, so it sees the point chosen further down. The mouse moves
    // before the touch is reported, so a press lands under the finger.
    auto report = [&](bool down) {
        if (point == 0) in.mouse_move(ox, oy);
        in.touch_event(point, down, ox, oy);
    };
    if (e.type == SDL_FINGERDOWN) {
        if (point >= 0) return;
        // The first finger is point 0, the mouse; the others take the lowest free point.
        for (int p = 0; p < rt::touch_points && point < 0; ++p)
            if (!finger_used_[static_cast<std::size_t>(p)]) point = p;
        // With every point taken the finger is not recorded, so its later moves and its lift are
        // ignored too.
        if (point < 0) return;
        auto ip = static_cast<std::size_t>(point);
        finger_used_[ip] = true;
        fingers_[ip] = fid;
        down_ms_[ip] = f.timestamp;
        down_x_[ip] = ox;
        down_y_[ip] = oy;
        report(true);
        // The second touch of a double tap also holds the right button. The gap runs from the
        // first tap's lift to this touch, and the distance is in overlay units: 30 across and 40
        // down is 50. Clearing tap_valid_ stops a third tap from pairing with the first.
        if (tap_valid_ && f.timestamp - tap_up_ms_ <= double_tap_ms &&
            std::hypot(ox - tap_x_, oy - tap_y_) <= double_tap_distance) {
            in.mouse_button_event(rt::mouse_button::right, true);
            right_from_tap_ = point;
            tap_valid_ = false;
        }
        return;
    }
    if (point < 0) return;
    auto ip = static_cast<std::size_t>(point);
    if (e.type == SDL_FINGERMOTION) {
        in.touch_move(point, ox, oy);
        if (point == 0) in.mouse_move(ox, oy);
        return;
    }
    // Up: a short touch that stayed put is a tap, the first half of a double tap.
    report(false);
    finger_used_[ip] = false;
    // The right button stays down as long as the finger that pressed it; its lift does not count
    // as a new tap.
    if (right_from_tap_ == point) {
        in.mouse_button_event(rt::mouse_button::right, false);
        right_from_tap_ = -1;
        return;
    }
    bool tap = f.timestamp - down_ms_[ip] <= double_tap_ms &&
               std::hypot(ox - down_x_[ip], oy - down_y_[ip]) <= double_tap_distance;
    // A long or dragged touch stores false here and so also cancels an earlier tap.
    tap_valid_ = tap;
    tap_up_ms_ = f.timestamp;
    tap_x_ = ox;
    tap_y_ = oy;
}

void sdl_input::handle(const SDL_Event& e, rt::input_state& in) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // key counts presses, so repeats would pile up: one press and five repeats make 6, and the
        // single release would leave the key held at 5.
        if (e.key.repeat) return;
        key(key_code(e.key.keysym.sym, e.key.keysym.scancode), e.type == SDL_KEYDOWN, in);
        return;
    case SDL_MOUSEMOTION:
        // SDL also makes mouse events out of touches; finger already reports those, and without
        // this test they would count twice.
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        in.mouse_move(box_.to_overlay_x(e.motion.x), box_.to_overlay_y(e.motion.y));
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // Moves first, so the click lands where it happened even if no motion event came before
        // it.
        in.mouse_move(box_.to_overlay_x(e.button.x), box_.to_overlay_y(e.button.y));
        if (e.button.button == SDL_BUTTON_LEFT) in.mouse_button_event(rt::mouse_button::left, down);
        else if (e.button.button == SDL_BUTTON_RIGHT) in.mouse_button_event(rt::mouse_button::right, down);
        else if (e.button.button == SDL_BUTTON_MIDDLE) in.mouse_button_event(rt::mouse_button::middle, down);
        return;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        // Undoes the flipped direction, then keeps only the sign: a flipped -3 becomes one step of
        // +1. Purely sideways scrolling has y of 0 and sends nothing.
        int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (y != 0) in.wheel_event(y > 0 ? 1 : -1);
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        finger(e, in);
        return;
    case SDL_CONTROLLERDEVICEADDED:
        // In this event which is a device index; in the other controller events it is the instance
        // id.
        pad_added(e.cdevice.which, in);
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        pad_removed(e.cdevice.which, in);
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        int slot = slot_of_instance(e.cbutton.which), b = button_of(e.cbutton.button);
        if (slot >= 0 && b >= 0)
            in.pad_button_event(slot, static_cast<rt::pad_button>(b), e.type == SDL_CONTROLLERBUTTONDOWN);
        return;
    }
    case SDL_CONTROLLERAXISMOTION: {
        int slot = slot_of_instance(e.caxis.which);
        if (slot < 0) return;
        // The axis runs from -32768 to 32767, so the lowest value divides to just under -1 and is
        // clamped.
        double v = std::clamp(e.caxis.value / 32767.0, -1.0, 1.0);
        switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: in.pad_axis_event(slot, rt::pad_axis::lx, v); break;
        case SDL_CONTROLLER_AXIS_LEFTY: in.pad_axis_event(slot, rt::pad_axis::ly, v); break;
        case SDL_CONTROLLER_AXIS_RIGHTX: in.pad_axis_event(slot, rt::pad_axis::rx, v); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: in.pad_axis_event(slot, rt::pad_axis::ry, v); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // The game sees a trigger as a button with a depth: pressed beyond trigger_pressed,
            // with the pull from 0 to 1 passed along either way.
            in.pad_button_event(slot, rt::pad_button::lt, v > trigger_pressed, std::max(0.0, v));
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            in.pad_button_event(slot, rt::pad_button::rt, v > trigger_pressed, std::max(0.0, v));
            break;
        default: break;
        }
        return;
    }
    default:
        return;
    }
}

void sdl_input::after_frame(rt::input_state& in, SDL_Window* window) {
    double wx = 0, wy = 0;
    // The window is tested first, so without one a pending warp is not taken. The position goes to
    // SDL as window coordinates, with no letterbox conversion.
    if (window && in.take_warp(wx, wy)) SDL_WarpMouseInWindow(window, static_cast<int>(wx), static_cast<int>(wy));
    if (in.cursor_visible() != cursor_visible_) {
        cursor_visible_ = in.cursor_visible();
        SDL_ShowCursor(cursor_visible_ ? SDL_ENABLE : SDL_DISABLE);
    }
    for (auto& p : pads_) {
        // The clamp keeps the scaled strength within 16 bits: 1.0 becomes 65535 and 0.5 becomes
        // 32768.
        double l = std::clamp(in.motor_left(p.slot), 0.0, 1.0), r = std::clamp(in.motor_right(p.slot), 0.0, 1.0);
        // Renewed every frame while it runs (each request lasts a little over a frame), and
        // stopped once when both motors fall still.
        if (l > 0 || r > 0 || p.rumble_l > 0 || p.rumble_r > 0)
            SDL_GameControllerRumble(p.ctrl, static_cast<Uint16>(std::lround(l * 65535)),
                                     static_cast<Uint16>(std::lround(r * 65535)), 100);
        // Last frame's strengths let the stop through: going from 0.5 to 0 sends one request of
        // zero, and the frame after sends none.
        p.rumble_l = l;
        p.rumble_r = r;
    }
}

}  // namespace platform

/*
 * Turns raw device events into states that stay steady for a frame. Event methods record the
 * current level and latch each change; begin_frame passes every key, button and touch point
 * through settle, which consumes the latches. The button and key queries read only these settled
 * results, while positions and pad axes change as soon as an event arrives. Touches also drive
 * virtual keys, which are merged with the physical keyboard in begin_frame.
 */
#include "runtime/input.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace rt {

namespace {
// Names must be lower case here, because key_from_name lowers its input before the lookup.
const std::map<std::string, int>& key_names() {
    static const std::map<std::string, int> m = {
        {"space", key::space},   {"shift", key::shift},       {"tab", key::tab},     {"escape", key::escape},
        {"backspace", key::backspace}, {"enter", key::enter}, {"left", key::left},   {"right", key::right},
        {"up", key::up},         {"down", key::down},         {"control", key::control}, {"alt", key::alt},
        {"delete", key::del},
    };
    return m;
}
// The index found is returned as the button number, so the order must match pad_button.
const char* const pad_button_names[] = {"a",  "b",  "x",       "y",         "start",     "back",       "lb", "rb",
                                        "ls", "rs", "dpad_up", "dpad_down", "dpad_left", "dpad_right", "lt", "rt"};
const char* const pad_axis_names[] = {"lx", "ly", "rx", "ry"};
}  // namespace

int key_from_name(const std::string& name) {
    // Single letters and digits are their own codes: "a" and "A" both give 65, "7" gives 55. Other
    // single characters fall through and end as -1.
    if (name.size() == 1) {
        unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c)) return std::toupper(c);
        if (std::isdigit(c)) return c;
    }
    std::string low = name;
    std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = key_names().find(low);
    if (it != key_names().end()) return it->second;
    // For example, "kp7" gives 96 + 7 = 103, distinct from the digit row's 55.
    if (low.size() == 3 && low[0] == 'k' && low[1] == 'p' && std::isdigit(static_cast<unsigned char>(low[2])))
        return key::numpad0 + (low[2] - '0');
    // At most two digits: f1 to f12, and no number too long to read.
    if (low.size() >= 2 && low.size() <= 3 && low[0] == 'f' && std::all_of(low.begin() + 1, low.end(), ::isdigit)) {
        int n = std::stoi(low.substr(1));
        // "f5" gives 112 + 5 - 1 = 116; "f0" and "f13" fall through to -1.
        if (n >= 1 && n <= 12) return key::f1 + n - 1;
    }
    return -1;
}

// Matches exactly, so unlike key names these are case-sensitive.
int pad_button_from_name(const std::string& name) {
    for (int i = 0; i < static_cast<int>(pad_button::count); ++i)
        if (name == pad_button_names[i]) return i;
    return -1;
}

int pad_axis_from_name(const std::string& name) {
    for (int i = 0; i < static_cast<int>(pad_axis::count); ++i)
        if (name == pad_axis_names[i]) return i;
    return -1;
}

// Only a change of level sets a latch, so repeated down events for a held key count as one press.
// Both latches can be set between two frames, which preserves a quick tap.
void input_state::raw_event(edge_state& e, bool down) {
    if (down && !e.raw) e.press_event = true;
    if (!down && e.raw) e.release_event = true;
    e.raw = down;
}

// Turns the events since the last frame into this frame's held, pressed and released states.
void input_state::settle(edge_state& e, bool now) {
    // For keys, now may come from a virtual key that raw knows nothing about, so edges are also
    // found by comparing with the last held state. A tap that began and ended between frames
    // reports pressed and released together, with held false.
    bool was = e.held;
    e.pressed = e.press_event || (now && !was);
    bool released = e.release_event || (!now && was);
    // A fresh press belongs to the current room, so its release must be reported.
    if (e.pressed) e.stale = false;
    e.released = released && !e.stale;
    // Cleared only after e.released has used it: the mark swallows one release and no more.
    if (released) e.stale = false;
    e.held = now;
    // Without this reset the same event would be reported again next frame.
    e.press_event = e.release_event = false;
}

void input_state::key_event(int code, bool down) {
    if (!valid_key(code)) return;
    // The physical level is kept apart from touches so begin_frame can combine the two.
    phys_keys_[static_cast<std::size_t>(code)] = down;
    raw_event(keys_[static_cast<std::size_t>(code)], down);
}

void input_state::mouse_button_event(mouse_button b, bool down) {
    raw_event(mouse_[static_cast<int>(b)], down);
    // Mirrors the left button into touch point 0, so code reading touches also works with a mouse.
    if (b == mouse_button::left) raw_event(touch_[0], down);
}

void input_state::mouse_move(double ox, double oy) {
    touch_x_[0] = ox;
    touch_y_[0] = oy;
}

void input_state::wheel_event(int dir) {
    if (dir > 0) ++wheel_pending_up_;
    if (dir < 0) ++wheel_pending_down_;
}

void input_state::touch_event(int point, bool down, double ox, double oy) {
    if (!valid_touch(point)) return;
    touch_seen_ = true;
    touch_x_[static_cast<std::size_t>(point)] = ox;
    touch_y_[static_cast<std::size_t>(point)] = oy;
    // Point 0 goes through the mouse path, which updates both the left button and touch_[0]. A
    // plain mouse never sets touch_seen_, as only this method does.
    if (point == 0) {
        mouse_button_event(mouse_button::left, down);
        return;
    }
    raw_event(touch_[static_cast<std::size_t>(point)], down);
}

void input_state::touch_move(int point, double ox, double oy) {
    if (!valid_touch(point)) return;
    touch_x_[static_cast<std::size_t>(point)] = ox;
    touch_y_[static_cast<std::size_t>(point)] = oy;
}

void input_state::pad_connect(int slot, bool connected, std::uint64_t identity) {
    if (!valid_slot(slot)) return;
    pad_state& p = pads_[static_cast<std::size_t>(slot)];
    if (connected) {
        p.connected = true;
        p.identity = identity;
        // Stored outside pad_state, so it survives the reset on unplugging and slot_of_identity
        // can still find the pad's old slot.
        slot_identity_[static_cast<std::size_t>(slot)] = identity;
        return;
    }
    // An unplugged pad reads as no input at once, and reports no releases.
    double dz = p.deadzone;
    // Replacing the whole state also drops pending latches and motor levels; only the dead zone is
    // carried over.
    p = pad_state{};
    p.deadzone = dz;
}

void input_state::pad_button_event(int slot, pad_button b, bool down, double value) {
    if (!valid_slot(slot) || !pads_[static_cast<std::size_t>(slot)].connected) return;
    pad_state& p = pads_[static_cast<std::size_t>(slot)];
    raw_event(p.buttons[static_cast<int>(b)], down);
    // A negative value, the default, means no analog reading was given: the button then counts as
    // 1 when down and 0 when up.
    p.button_values[static_cast<int>(b)] = value >= 0 ? value : (down ? 1.0 : 0.0);
}

void input_state::pad_axis_event(int slot, pad_axis a, double value) {
    if (!valid_slot(slot) || !pads_[static_cast<std::size_t>(slot)].connected) return;
    pads_[static_cast<std::size_t>(slot)].axes[static_cast<int>(a)] = std::clamp(value, -1.0, 1.0);
}

void input_state::begin_frame() {
    // Virtual keys: held while any held touch point lies on their rectangle. A tap that went down
    // and up between two frames holds its key for this one frame, or a quick click or tap on an
    // on-screen key would be lost.
    std::array<bool, key::count>& virt = touched_keys_;
    virt.fill(false);
    for (const auto& v : vkeys_) {
        for (int p = 0; p < touch_points; ++p) {
            const edge_state& t = touch_[static_cast<std::size_t>(p)];
            // This relies on press_event, so the loop must run before the touch points are settled
            // below, which clears it.
            if (!t.raw && !t.press_event) continue;
            double tx = touch_x_[static_cast<std::size_t>(p)], ty = touch_y_[static_cast<std::size_t>(p)];
            // Right and bottom edges are excluded, so a touch on the border between two adjoining
            // keys hits just one.
            if (tx >= v.x1 && tx < v.x2 && ty >= v.y1 && ty < v.y2) virt[static_cast<std::size_t>(v.key)] = true;
        }
    }
    // Either source holds the key: lifting the finger while the physical key stays down reports no
    // release.
    for (int k = 0; k < key::count; ++k)
        settle(keys_[static_cast<std::size_t>(k)], phys_keys_[static_cast<std::size_t>(k)] || virt[static_cast<std::size_t>(k)]);
    for (auto& m : mouse_) settle(m, m.raw);
    for (auto& t : touch_) settle(t, t.raw);
    for (auto& p : pads_)
        for (auto& b : p.buttons) settle(b, b.raw);
    // Several notches in one frame read as a single step, and none carry over.
    wheel_up_ = wheel_pending_up_ > 0;
    wheel_down_ = wheel_pending_down_ > 0;
    wheel_pending_up_ = wheel_pending_down_ = 0;
}

void input_state::end_frame() {}

void input_state::room_changed() {
    auto mark = [](edge_state& e) {
        // held is tested too because a key held only by a virtual key has raw false.
        if (e.raw || e.held) e.stale = true;
    };
    for (auto& k : keys_) mark(k);
    for (auto& m : mouse_) mark(m);
    for (auto& t : touch_) mark(t);
    for (auto& p : pads_)
        for (auto& b : p.buttons) mark(b);
}

// Virtual keys count, since they settle into keys_; mouse and pad buttons do not.
bool input_state::any_key_pressed() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const edge_state& e) { return e.pressed; });
}

bool input_state::pad_held(int slot, pad_button b) const {
    return valid_slot(slot) && pads_[static_cast<std::size_t>(slot)].connected &&
           pads_[static_cast<std::size_t>(slot)].buttons[static_cast<int>(b)].held;
}
bool input_state::pad_pressed(int slot, pad_button b) const {
    return valid_slot(slot) && pads_[static_cast<std::size_t>(slot)].connected &&
           pads_[static_cast<std::size_t>(slot)].buttons[static_cast<int>(b)].pressed;
}
bool input_state::pad_released(int slot, pad_button b) const {
    return valid_slot(slot) && pads_[static_cast<std::size_t>(slot)].connected &&
           pads_[static_cast<std::size_t>(slot)].buttons[static_cast<int>(b)].released;
}
double input_state::pad_button_value(int slot, pad_button b) const {
    if (!valid_slot(slot) || !pads_[static_cast<std::size_t>(slot)].connected) return 0;
    return pads_[static_cast<std::size_t>(slot)].button_values[static_cast<int>(b)];
}
double input_state::pad_axis_value(int slot, pad_axis a) const {
    if (!valid_slot(slot) || !pads_[static_cast<std::size_t>(slot)].connected) return 0;
    const pad_state& p = pads_[static_cast<std::size_t>(slot)];
    double v = p.axes[static_cast<int>(a)];
    // Values outside the dead zone are not rescaled: with 0.2, an input of 0.19 reads 0 and 0.2
    // stays 0.2.
    return std::fabs(v) < p.deadzone ? 0.0 : v;
}
void input_state::set_deadzone(int slot, double dz) {
    if (valid_slot(slot)) pads_[static_cast<std::size_t>(slot)].deadzone = dz;
}
void input_state::set_vibration(int slot, double left, double right) {
    if (!valid_slot(slot)) return;
    pads_[static_cast<std::size_t>(slot)].motor_left = left;
    pads_[static_cast<std::size_t>(slot)].motor_right = right;
}
int input_state::pads_connected() const {
    return static_cast<int>(std::count_if(pads_.begin(), pads_.end(), [](const pad_state& p) { return p.connected; }));
}
// Unplugged slots are searched too. Slots never used hold 0, so identity 0 must not match.
int input_state::slot_of_identity(std::uint64_t identity) const {
    for (int s = 0; s < pad_slots; ++s)
        if (slot_identity_[static_cast<std::size_t>(s)] == identity && identity != 0) return s;
    return -1;
}

// Stores corners rather than a size. Handles count up from 1 and are not reused after deletion.
int input_state::add_virtual_key(double x, double y, double w, double h, int k) {
    int handle = next_vkey_++;
    vkeys_.push_back({handle, k, x, y, x + w, y + h});
    return handle;
}

// An unknown handle removes nothing. A key held only by this rectangle is released at the next
// begin_frame.
void input_state::delete_virtual_key(int handle) {
    vkeys_.erase(std::remove_if(vkeys_.begin(), vkeys_.end(), [&](const auto& v) { return v.handle == handle; }),
                 vkeys_.end());
}

// One request is kept at a time; a later call replaces one not yet taken.
void input_state::warp_pointer(double wx, double wy) {
    warp_pending_ = true;
    warp_x_ = wx;
    warp_y_ = wy;
}

// Hands out each request once; with none pending, wx and wy are left untouched.
bool input_state::take_warp(double& wx, double& wy) {
    if (!warp_pending_) return false;
    warp_pending_ = false;
    wx = warp_x_;
    wy = warp_y_;
    return true;
}

}  // namespace rt

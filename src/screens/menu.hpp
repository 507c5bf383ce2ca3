// What every menu room shares: a controller that holds the focus `txt` and moves it by keys and
// gamepads, and entries that draw their labels or pictures and act on the pointer.
//
// The pointer: resting on an entry with no button held may give it the focus; a left release
// over an open entry performs its action (a tap is a press and a release at one point). Keys and
// pads: the controller steps the focus along its entries, pad A, Enter or Space perform the
// focused entry's action, and pad B goes back where the room has a way back. A locked entry
// ignores both, silently.
#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "core/txt_loca.hpp"
#include "runtime/actor.hpp"
#include "runtime/assets.hpp"
#include "runtime/input.hpp"
#include "runtime/math.hpp"
#include "runtime/registry.hpp"

namespace rt { class world; class canvas; }

namespace screens {

// A focus value that names no entry.
inline constexpr double no_focus = std::numeric_limits<double>::quiet_NaN();
// A label stands this far above its entry's position.
inline constexpr double label_rise = 25;
// Locked entries, and the dimmed labels, are drawn at this opacity.
inline constexpr double dim_alpha = 0.3;
// The focused label's scale.
inline constexpr double focus_scale = 1.1;

// How a controller's focus moves with the gamepads of both players' pad slots and with the
// arrow keys (which stand for the d-pad): a held stick steps at once and then every 10 frames, a
// d-pad press or a key once, never past either end.
struct nav_rule {
    enum axes : unsigned { vertical = 1, horizontal = 2, both = 3 };
    std::vector<double> stops;   // the focus values in the order they are stepped through
    unsigned stick = vertical;   // the stick axes that step (up and left step back)
    unsigned dpad = vertical;    // the d-pad buttons and arrow keys that step
    bool click = false;          // `click_snd` on each step
    // Whether a step forward from nothing focused lands on the first entry. Without it only a
    // step back enters the list, from its far end.
    bool forward_enters = false;
};

// Both players' pad slots, as the controller names them (the first two slots without one).
struct pad_slots {
    int p1, p2;
};
pad_slots player_pads(rt::world& w);
bool pad_pressed_on_either(rt::world& w, rt::pad_button b);
// Pad A on either player's slot, Enter or Space: what chooses in the menus.
bool choose_pressed(rt::world& w);
// Backspace, or pad B on either player's slot: what goes back a menu.
bool back_pressed(rt::world& w);

// The focus of a menu room, and its navigation. One controller stands in each menu room; every
// entry of the room reads it.
class menu_m : public rt::actor {
public:
    double txt = no_focus;
    double ljoystate = 0, rjoystate = 0;  // frames the stick has been held back and forward

    void fields(rt::field_visitor& v) override;

    // The pointer rests on an entry that takes the focus `f`. Once keys or pads have moved the
    // focus, the pointer takes it back only when it moves, so a mouse left lying on an entry does
    // not hold the focus against them.
    void hover(double f);
    // The entry at the focus acts, unless it is locked.
    void choose_focused();
    // Whether the room's entries draw (the set-up screen hides while it passes on).
    virtual bool shown() const { return true; }

protected:
    // A fresh focus as the room opens, the hold counters let go.
    void start_at(double focus);
    // One frame of navigation by the rule: the hold counters, then the steps back and forward.
    // True when the focus moved.
    bool navigate(const nav_rule& rule);
    // The frame of a menu: navigation, then the way back to `back_room` (none: no way back),
    // then the focused entry's action.
    void run_menu(const nav_rule& rule, const char* back_room);

private:
    bool keys_moved_ = false;
    double pointer_x_ = 0, pointer_y_ = 0;  // where the pointer stood at the last key step
};

// The controller of the running room, or none.
menu_m* room_menu(rt::world& w);

// One menu entry, described by a row of its menu's table. Several entry types share this class;
// each finds its row by its type name when it is created.
class menu_entry;
struct entry_row {
    enum kind_t { label, icon, picture };
    const char* type;
    kind_t kind = label;
    double focus = no_focus;   // the focus value that names it for keys and pads; its marks
    double hover = no_focus;   // the focus it takes when the pointer rests on it
    const rt::font_ref* font = nullptr;
    std::string (*text)(rt::world&) = nullptr;          // label, or an icon's caption
    void (*act)(rt::world&) = nullptr;                   // a release over it, or pad A at its focus
    bool (*open)(rt::world&) = nullptr;                  // none: always open
    double (*alpha)(rt::world&) = nullptr;               // none: full while open, dim while locked
    const rt::sprite_ref* sprite = nullptr;              // icons and pictures
    double (*frame)(rt::world&) = nullptr;               // the picture's frame; none: 0
    bool ignores_pointer = false;                        // a release over it does nothing
    void (*middle)(rt::world&) = nullptr;                // a middle-button release over it
    void (*step)(rt::world&) = nullptr;                  // every frame update
    double label_scale = 1;                              // the label's scale without the focus
    bool marks = true;                                   // "> " + label + " <" while focused
};

class menu_entry : public rt::actor {
public:
    void on_create() override;
    void on_input() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;

    const entry_row& row() const { return *row_; }
    bool open() const;
    // Performs the entry's action when it is open.
    void choose();
    // What takes the pointer, in room pixels.
    rt::box area() const;

private:
    bool marked() const;
    const entry_row* row_ = nullptr;
};

// Registers the entries of a menu's table; each belongs to the group of menu entries.
void add_entries(rt::registry& r, std::span<const entry_row> rows);
// Registers a menu controller type.
template <class T>
void add_menu(rt::registry& r, const char* name) {
    r.add<T>(name, {"menu_m_par"});
}
void add_menu_groups(rt::registry& r);

// A text key's current text, as a row's label.
template <const core::text_key& K>
std::string key_text(rt::world& w) {
    return core::text(w, K);
}

// Draws a label centred on (x, y) in the font, with the focus marks when asked.
void draw_label(rt::canvas& c, const rt::font_ref& font, double x, double y, const std::string& text, bool focused,
                double alpha = 1, double scale = 1);
// The area a label of that text takes around its centre, at its scale; wide enough for a finger.
rt::box label_box(const rt::font_ref& font, double x, double y, const std::string& text, double scale = 1);
// "> " + text + " <".
std::string with_marks(const std::string& text);

}  // namespace screens

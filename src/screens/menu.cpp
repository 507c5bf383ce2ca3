/*
 * Runs the focus of a menu room and the entries that respond to it. A controller's run_menu steps
 * `txt` along a rule's stops, then goes back or lets the entry at that focus act. Entries look the
 * controller up through room_menu, hand it a new focus when the pointer rests on them, and read
 * `txt` to decide whether they are marked. An entry's behaviour comes from the row that
 * add_entries files under its type name, so a type needs its row before one of its entries is
 * created.
 */
#include "screens/menu.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "core/game_logic.hpp"
#include "runtime/draw.hpp"
#include "runtime/utf8.hpp"
#include "runtime/world.hpp"

namespace screens {

namespace {
const rt::type_ref t_menu_m_par{"menu_m_par"};
const rt::type_ref t_menu_entry_par{"menu_entry_par"};
const rt::sound_ref click_snd{"click_snd"};
constexpr int click_priority = 1;
constexpr double picture_depth = 10;
// A held stick steps again after this many frames.
constexpr double hold_repeat = 10;

// Each entry type's row, by its type name.
std::map<std::string, const entry_row*, std::less<>>& rows_by_type() {
    // Being local to the function, the map is built on first use, whatever order the files'
    // globals are set up in.
    static std::map<std::string, const entry_row*, std::less<>> m;
    return m;
}

// NaN matches nothing, not even another NaN, so a row left at no_focus is never chosen or marked,
// even while `txt` is itself no_focus.
bool same(double a, double b) { return !std::isnan(a) && !std::isnan(b) && rt::approx(a, b); }

// Where the focus stands in the rule's stops, or -1.
int stop_index(const nav_rule& rule, double focus) {
    for (std::size_t i = 0; i < rule.stops.size(); ++i)
        if (same(rule.stops[i], focus)) return static_cast<int>(i);
    return -1;
}

// Glyph widths of the faces, in ems, as the labels use them (capitals, mostly).
double em_width(const rt::font_info& f) { return f.face.find("Mono") != std::string::npos ? 0.61 : 0.72; }
}  // namespace

pad_slots player_pads(rt::world& w) {
    if (core::game_logic* g = core::controller(w)) return {g->pad1(), g->pad2()};
    return {0, 1};
}

bool pad_pressed_on_either(rt::world& w, rt::pad_button b) {
    const pad_slots s = player_pads(w);
    return w.input().pad_pressed(s.p1, b) || w.input().pad_pressed(s.p2, b);
}

bool choose_pressed(rt::world& w) {
    auto& in = w.input();
    return pad_pressed_on_either(w, rt::pad_button::a) || in.key_pressed(rt::key::enter) ||
           in.key_pressed(rt::key::space);
}

bool back_pressed(rt::world& w) {
    return w.input().key_pressed(rt::key::backspace) || pad_pressed_on_either(w, rt::pad_button::b);
}

void menu_m::fields(rt::field_visitor& v) {
    // Only the focus and hold counters are visited; the record of the last key step stays private.
    v.real("txt", txt);
    v.real("ljoystate", ljoystate);
    v.real("rjoystate", rjoystate);
}

void menu_m::hover(double f) {
    auto& in = w().input();
    if (keys_moved_) {
        // The position is compared with the one stored at the last key step, and the first real
        // movement clears the flag, so later calls pass straight through.
        if (rt::approx(in.mouse_x(), pointer_x_) && rt::approx(in.mouse_y(), pointer_y_)) return;
        keys_moved_ = false;
    }
    txt = f;
}

void menu_m::choose_focused() {
    // The focus is copied first because an action may change `txt`; reading it afresh in the loop
    // could let a second entry match the new value and act too.
    const double focus = txt;
    w().for_each(t_menu_entry_par, [&](rt::actor& a) {
        auto& e = static_cast<menu_entry&>(a);
        if (same(e.row().focus, focus)) e.choose();
    });
}

void menu_m::start_at(double focus) {
    txt = focus;
    ljoystate = 0;
    rjoystate = 0;
}

void menu_m::run_menu(const nav_rule& rule, const char* back_room) {
    // Navigation comes first, so a choice in the same frame acts on the newly reached entry. Going
    // back returns early, so one frame never both leaves and chooses.
    navigate(rule);
    if (back_room && back_pressed(w())) {
        w().goto_room(back_room);
        return;
    }
    if (choose_pressed(w())) choose_focused();
}

bool menu_m::navigate(const nav_rule& rule) {
    auto& in = w().input();
    const pad_slots pads = player_pads(w());
    bool back = false, forward = false;
    // Both slots feed the same two flags, so either player's stick moves the one focus.
    for (int slot : {pads.p1, pads.p2}) {
        const double lx = in.pad_axis_value(slot, rt::pad_axis::lx), ly = in.pad_axis_value(slot, rt::pad_axis::ly);
        if (rule.stick & nav_rule::vertical) {
            back = back || ly < -core::pad_dead_zone;
            forward = forward || ly > core::pad_dead_zone;
        }
        if (rule.stick & nav_rule::horizontal) {
            back = back || lx < -core::pad_dead_zone;
            forward = forward || lx > core::pad_dead_zone;
        }
    }
    // A counter at 1 means a step. Held from frame 1, it steps, counts up to 10 on frame 10, is
    // set to 0 there, and reads 1 again on frame 11 for the next step. Letting go sets it to 0, so
    // a fresh push steps at once.
    ljoystate = back ? ljoystate + 1 : 0;
    rjoystate = forward ? rjoystate + 1 : 0;
    if (ljoystate >= hold_repeat) ljoystate = 0;
    if (rjoystate >= hold_repeat) rjoystate = 0;

    auto pressed = [&](rt::pad_button b, int key) { return pad_pressed_on_either(w(), b) || in.key_pressed(key); };
    bool dpad_back = false, dpad_forward = false;
    if (rule.dpad & nav_rule::vertical) {
        dpad_back = dpad_back || pressed(rt::pad_button::dpad_up, rt::key::up);
        dpad_forward = dpad_forward || pressed(rt::pad_button::dpad_down, rt::key::down);
    }
    if (rule.dpad & nav_rule::horizontal) {
        dpad_back = dpad_back || pressed(rt::pad_button::dpad_left, rt::key::left);
        dpad_forward = dpad_forward || pressed(rt::pad_button::dpad_right, rt::key::right);
    }

    bool moved = false;
    auto step_to = [&](double f) {
        txt = f;
        moved = true;
        if (rule.click) w().sound().play(click_snd.id(), click_priority, false);
    };
    // The guard keeps front() and back() off an empty list; a rule without stops still updates the
    // hold counters.
    if (!rule.stops.empty()) {
        if (dpad_back || rt::approx(ljoystate, 1)) {
            // With stops 1 and 2, a focus of 2 steps back to 1, and 1 stays put. A focus of 3 is
            // not a stop but lies past the end, so it lands on 2.
            const int i = stop_index(rule, txt);
            // From beyond the last entry (nothing focused yet) the first step back lands on the
            // last entry, so a pad reaches every entry in a few steps.
            if (i > 0) step_to(rule.stops[static_cast<std::size_t>(i - 1)]);
            else if (i < 0 && !std::isnan(txt) && txt > rule.stops.back()) step_to(rule.stops.back());
        }
        if (dpad_forward || rt::approx(rjoystate, 1)) {
            // The index is looked up again because a back step in this same frame may already have
            // changed `txt`.
            const int i = stop_index(rule, txt);
            if (i >= 0 && i + 1 < static_cast<int>(rule.stops.size()))
                step_to(rule.stops[static_cast<std::size_t>(i + 1)]);
            else if (i < 0 && rule.forward_enters) step_to(rule.stops.front());
        }
    }
    // Only a real step takes the focus from a resting pointer; a push against either end leaves
    // the pointer's hold as it was.
    if (moved) {
        keys_moved_ = true;
        pointer_x_ = in.mouse_x();
        pointer_y_ = in.mouse_y();
    }
    return moved;
}

// The cast is unchecked, so each type put in this group must derive from menu_m. Callers test the
// result for null.
menu_m* room_menu(rt::world& w) { return static_cast<menu_m*>(w.first(t_menu_m_par)); }

void menu_entry::on_create() {
    auto it = rows_by_type().find(type_name());
    // A type without a row stops here, since the other methods use row_ without testing it.
    if (it == rows_by_type().end()) throw std::logic_error("menu entry '" + type_name() + "' has no row");
    row_ = it->second;
    if (row_->sprite) set_sprite(row_->sprite->id());
    image_speed = 0;
    // Big pictures stand at the back: figures and labels may come over them.
    if (row_->kind == entry_row::picture) depth = picture_depth;
}

bool menu_entry::open() const { return !row_->open || row_->open(w()); }

void menu_entry::choose() {
    if (open() && row_->act) row_->act(w());
}

rt::box menu_entry::area() const {
    // The sprite's box starts at the position less its origin. The remaining entries are measured
    // as text, so they need a font.
    if (row_->kind != entry_row::label && row_->sprite) {
        const rt::sprite_info& s = row_->sprite->info();
        return {x - s.origin_x, y - s.origin_y, x - s.origin_x + s.width, y - s.origin_y + s.height};
    }
    // The box grows with the focused scale but is measured from the bare text, without the focus
    // marks.
    return label_box(*row_->font, x, y - label_rise, row_->text ? row_->text(w()) : std::string{},
                     marked() ? focus_scale : row_->label_scale);
}

void menu_entry::on_input() {
    auto& in = w().input();
    const rt::box a = area();
    const double px = w().mouse_room_x(), py = w().mouse_room_y();
    if (!a.contains(px, py)) return;
    const bool held = in.mouse_held(rt::mouse_button::left) || in.mouse_held(rt::mouse_button::right) ||
                      in.mouse_held(rt::mouse_button::middle);
    menu_m* m = room_menu(w());
    // Locked entries pass on their hover value too; the lock is tested only when something is
    // chosen. Rows without a hover value leave the focus alone.
    if (!held && m && !std::isnan(row_->hover)) m->hover(row_->hover);
    if (in.mouse_released(rt::mouse_button::left) && !row_->ignores_pointer) choose();
    // The middle action bypasses choose(), so neither the lock nor ignores_pointer holds it back.
    if (in.mouse_released(rt::mouse_button::middle) && row_->middle) row_->middle(w());
}

void menu_entry::on_step() {
    // The step runs before the frame is picked, so the picture shows what the step has just
    // changed.
    if (row_->step) row_->step(w());
    if (row_->frame) image_index = row_->frame(w());
}

bool menu_entry::marked() const {
    if (!row_->marks) return false;
    const menu_m* m = room_menu(w());
    // The hover value counts as well, so an entry is marked when the pointer gave it a focus other
    // than its own.
    return m && (same(m->txt, row_->focus) || same(m->txt, row_->hover));
}

void menu_entry::on_draw(rt::canvas& c) {
    const menu_m* m = room_menu(w());
    if (m && !m->shown()) return;
    // A row's own alpha replaces the open or locked default. It dims text only: pictures and icons
    // are drawn at full opacity.
    const double a = row_->alpha ? row_->alpha(w()) : (open() ? 1 : dim_alpha);
    if (row_->kind != entry_row::label) {
        c.sprite(sprite_index, image_index, x, y, 1, 1, 0, rt::c_white, 1);
        if (row_->kind == entry_row::picture || !row_->text) return;
        // The caption under a square picture, centred on its middle.
        const rt::sprite_info& s = row_->sprite->info();
        // The width also serves as the height. A sprite 64 wide with origin 0 at (100, 200) gets
        // its caption centred on x 132, with its top at 274.
        const double cx = x - s.origin_x + s.width / 2.0, top = y - s.origin_y + s.width + 10;
        const std::string text = marked() ? with_marks(row_->text(w())) : row_->text(w());
        c.set_font(row_->font->id());
        c.set_halign(rt::halign::center);
        c.set_valign(rt::valign::top);
        c.text_coloured(cx, top, text, focus_scale, focus_scale, 0, rt::c_white, a);
        return;
    }
    draw_label(c, *row_->font, x, y - label_rise, row_->text ? row_->text(w()) : std::string{}, marked(), a,
               row_->label_scale);
}

void add_menu_groups(rt::registry& r) {
    r.group("menu_m_par");
    r.group("menu_entry_par");
}

void add_entries(rt::registry& r, std::span<const entry_row> rows) {
    for (const entry_row& row : rows) {
        r.add<menu_entry>(row.type, {"menu_entry_par"});
        // The address of the row is kept, so the table must outlive the entries. Registering a
        // type name again replaces its earlier row.
        rows_by_type()[row.type] = &row;
    }
}

std::string with_marks(const std::string& text) { return "> " + text + " <"; }

void draw_label(rt::canvas& c, const rt::font_ref& font, double x, double y, const std::string& text, bool focused,
                double alpha, double scale) {
    const double s = focused ? focus_scale : scale;
    c.set_font(font.id());
    c.set_halign(rt::halign::center);
    c.set_valign(rt::valign::middle);
    c.text_coloured(x, y, focused ? with_marks(text) : text, s, s, 0, rt::c_white, alpha);
}

rt::box label_box(const rt::font_ref& font, double x, double y, const std::string& text, double scale) {
    const rt::font_info& f = font.info();
    // Width follows the longest line and height the number of lines, counted in code points so a
    // multi-byte letter counts once. "AB\nCDE" gives a longest of 3 and 2 lines; a carriage return
    // adds nothing.
    std::size_t longest = 0, lines = 1, run = 0;
    for (std::uint32_t cp : rt::code_points(text)) {
        if (cp == '\n') {
            ++lines;
            run = 0;
        } else if (cp != '\r') {
            longest = std::max(longest, ++run);
        }
    }
    // Ten letters at size 20 and 0.72 em give 10 * 20 * 0.72 / 2 + 8 = 80 to each side. An empty
    // text at that size falls to the minimums, a box 80 by 44.
    const double half_w = std::max(40.0, static_cast<double>(longest) * f.size * em_width(f) * scale / 2 + 8);
    const double half_h = std::max(22.0, static_cast<double>(lines) * f.size * 1.2 * scale / 2 + 4);
    return {x - half_w, y - half_h, x + half_w, y + half_h};
}

}  // namespace screens

/*
 * Turns key and gamepad presses into browsing, buying and closing on the two weapon screens, and
 * draws their panels. Each frame the shared step reads the player's presses through a virtual
 * call, adds the stick's, moves the shown index, buys, holds the player and refreshes the
 * picture's opacity, in that order. The two subclasses supply what differs: the catalogue, the
 * pad, the presses, the hold and the instructions. The index is kept as a real number, so it is
 * rounded and clamped before it picks an item.
 */
#include "waves/market_screens.hpp"

#include <algorithm>
#include <cmath>

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/world.hpp"
#include "units/solo.hpp"
#include "units/solo2.hpp"

namespace waves {

namespace {
const rt::type_ref t_o_butt_buy{"o_butt_buy"};
const rt::type_ref t_o_butt_back{"o_butt_back"};
const rt::type_ref t_o_butt_left{"o_butt_left"};
const rt::type_ref t_o_butt_right{"o_butt_right"};

const rt::sprite_ref market_plate{"market_plate"};
const rt::sprite_ref market{"market"};
const rt::sprite_ref market2{"market2"};
const rt::sprite_ref lvlreq{"lvlreq"};
const rt::sound_ref click_snd{"click_snd"};
const core::text_key txt_instruc{"instruc"};
const core::text_key txt_stat1{"stat1"}, txt_stat2{"stat2"}, txt_stat3{"stat3"}, txt_stat4{"stat4"};

using namespace panel;
constexpr double badge_x = 163, badge_y = 561;
// Player 2's instructions are one line each, the second this far below the first.
constexpr double second_line = 30;
constexpr double dimmed = 0.6;

bool pressed(rt::world& w, int pad, rt::pad_button b) { return w.input().pad_pressed(pad, b); }

// A stick held one way counts frames 1 to 9 and wraps; its press is the count of 1.
bool stick_press(double& count, bool held) {
    count = held ? count + 1 : 0;
    // The tenth held frame brings the count to 10 and back to 0, so the eleventh counts 1 again: a
    // held stick presses on frames 1, 11, 21. Letting go also gives 0, so a new push presses at
    // once.
    if (count >= market_screen::stick_repeat) count = 0;
    return rt::approx(count, 1);
}
}  // namespace

// ---------------------------------------------------------------- every market screen

void market_screen::reset_browsing() {
    obj = 0;
    ljoystate = 0;
    rjoystate = 0;
}

void market_screen::add_stick(presses& p, int pad) {
    const double stick = w().input().pad_axis_value(pad, rt::pad_axis::lx);
    // A stick held one way resets the other way's count, so reversing it steps at once instead of
    // waiting for the repeat.
    if (stick_press(ljoystate, stick < 0)) p.previous = true;
    if (stick_press(rjoystate, stick > 0)) p.next = true;
}

void market_screen::draw_text(rt::canvas& c, double x, double y, const std::string& s) const {
    c.set_font(core::font2.id());
    c.set_halign(mirrored_ ? rt::halign::right : rt::halign::left);
    c.set_valign(rt::valign::top);
    // On a mirrored panel x 26 becomes 1254, and with the right alignment set above the text ends
    // there instead of starting there.
    c.text_coloured(panel_x(x), y, s, 1, 1, 0, rt::c_white, 1);
}

void market_screen::draw_player2_help(rt::canvas& c) const {
    draw_text(c, instructions_x, instructions_y, "Select press <- or -> buttons");
    draw_text(c, instructions_x, instructions_y + second_line, "Buy press  A button, Back press B button.");
}

void market_screen::fields(rt::field_visitor& v) {
    v.real("obj", obj);
    v.real("ljoystate", ljoystate);
    v.real("rjoystate", rjoystate);
}

// The keys follow the layout; the touch keys always do what their pictures show: under QWERTY
// the left arrow still steps back (its key Q is the keyboard's close) and the cross still leaves
// (its key A is the keyboard's previous).
market_presses player1_market_presses(rt::world& w, int pad, bool back_closes) {
    const auto& in = w.input();
    core::game_logic* g = core::controller(w);
    // Without a controller the other layout applies.
    const bool qwerty = g && rt::approx(g->qwerty, 1);
    const bool a = in.key_pressed('A'), q = in.key_pressed('Q');
    market_presses p;
    if (qwerty) {
        p.previous = (a && !in.key_touched('A')) || (q && in.key_touched('Q'));
        p.close = (q && !in.key_touched('Q')) || (a && in.key_touched('A'));
    } else {
        // In this layout the keyboard and the touch pictures agree, so the source of the press
        // need not be asked.
        p.previous = q;
        p.close = a;
    }
    p.next = in.key_pressed('D');
    p.buy = in.key_pressed('E');
    p.previous = p.previous || pressed(w, pad, rt::pad_button::dpad_left);
    p.next = p.next || pressed(w, pad, rt::pad_button::dpad_right);
    p.close = p.close || pressed(w, pad, rt::pad_button::b) || (back_closes && pressed(w, pad, rt::pad_button::back));
    p.buy = p.buy || pressed(w, pad, rt::pad_button::a);
    return p;
}

market_presses player2_market_presses(rt::world& w, int pad, bool back_closes) {
    market_presses p;
    p.previous = pressed(w, pad, rt::pad_button::dpad_left);
    p.next = pressed(w, pad, rt::pad_button::dpad_right);
    p.close = pressed(w, pad, rt::pad_button::b) || (back_closes && pressed(w, pad, rt::pad_button::back));
    p.buy = pressed(w, pad, rt::pad_button::a);
    return p;
}

void add_market_keys(rt::world& w) {
    w.create(t_o_butt_left, 192, 288);
    w.create(t_o_butt_right, 384, 288);
    w.create(t_o_butt_buy, 768, 288);
    w.create(t_o_butt_back, 960, 288);
}

void remove_market_keys(rt::world& w) {
    // The keys are found by type, not by who created them, so all keys of these four types go.
    for (rt::type_id t : {t_o_butt_left.id(), t_o_butt_right.id(), t_o_butt_buy.id(), t_o_butt_back.id()})
        w.for_each(t, [](rt::actor& k) { k.remove(); });
}

// ---------------------------------------------------------------- both weapon markets

void weapon_market::on_create() {
    reset_browsing();
    alphax = 1;
}

const market_item& weapon_market::shown() const {
    // The catalogue needs at least one item: with none, size() - 1 wraps to a huge number and the
    // index points at nothing. Otherwise every obj finds an item: 2.4 shows item 2, and a value
    // past the end shows the last.
    const auto last = static_cast<double>(look_.items.size() - 1);
    return *look_.items[static_cast<std::size_t>(std::clamp(std::round(obj), 0.0, last))];
}

// Steps wrap round the catalogue.
void weapon_market::step(double by) {
    // With 12 items the last is 11: a step on from 11 gives 0, and a step back from 0 gives 11.
    // Only the sign of `by` counts.
    const auto last = static_cast<double>(look_.items.size() - 1);
    if (by < 0) obj = obj <= 0 ? last : obj - 1;
    else obj = obj >= last ? 0 : obj + 1;
    w().sound().play(click_snd.id(), 1, false);
}

void weapon_market::on_step() {
    const int pad = pad_slot();
    presses p = read_presses(pad);
    // The stick sets the same flags as the buttons, so a button and the stick pressed the same way
    // in one frame still move one item.
    add_stick(p, pad);

    // Previous and next in the same frame cancel out: the index goes back, then forward, and ends
    // where it was.
    if (p.previous) step(-1);
    if (p.next) step(+1);
    // Leaving still lets the rest of the frame run: a buy pressed with it goes through.
    if (p.close) {
        w().sound().play(click_snd.id(), 1, false);
        remove();
    }
    // The buy comes after the steps, so a step and a buy in one frame buy the item stepped to.
    if (p.buy) waves::buy(w(), shown(), look_.side);
    hold_player();
    // Asked after the buy, so an item that was just filled dims in the same frame.
    alphax = is_full(w(), shown(), look_.side) ? dimmed : 1;
}

void weapon_market::on_overlay(rt::canvas& c) {
    const auto mx = [&](double x) { return panel_x(x); };
    const market_item& item = shown();
    draw_instructions(c);
    // The plate stays solid under the picture, so a full item fades against it, not the floor.
    const bool medikit = item.kind == item_kind::medikit;
    c.sprite(market_plate.id(), medikit ? 1 : 0, mx(picture_x), picture_y, look_.mirrored ? -1 : 1, 1);
    // The index is also the picture's frame number, so the sprite's frames must stand in the order
    // of this player's list. Unlike the plate, the picture is not flipped for player 2.
    c.sprite(look_.picture.id(), std::round(obj), mx(picture_x), picture_y, 1, 1, 0, rt::c_white, alphax);
    draw_text(c, price_x, price_y, core::whole_number(item.price) + " $");
    draw_text(c, label_x, label_y, item.label);
    // The badge names the level still missing; the story mode asks for none.
    core::game_logic* g = core::controller(w());
    // For example, the sniper asks for level 2: at level 1 its badge shows, at level 2 it is gone.
    if (g && rt::approx(g->story, 0) && g->level < item.level)
        c.sprite(lvlreq.id(), item.badge, mx(badge_x), badge_y);
    if (medikit) {
        draw_text(c, stat_x, stat_y[0], core::text(w(), txt_stat4));
    } else {
        draw_text(c, stat_x, stat_y[0], core::text(w(), txt_stat1));
        draw_text(c, stat_x, stat_y[1], core::text(w(), txt_stat2));
        draw_text(c, stat_x, stat_y[2], core::text(w(), txt_stat3));
    }
}

// The base's three fields are listed again here instead of calling the base, so a field added to
// market_screen's list must be added to this one too.
void weapon_market::fields(rt::field_visitor& v) {
    v.real("obj", obj);
    v.real("alphax", alphax);
    v.real("ljoystate", ljoystate);
    v.real("rjoystate", rjoystate);
}

// ---------------------------------------------------------------- player 1's

market_p1::market_p1() : weapon_market({player1_items, player1_side, market, false}) {}

void market_p1::on_create() {
    // This override replaces the shared setup, so it has to call it, or the index, stick counts
    // and opacity would not be reset.
    weapon_market::on_create();
    add_market_keys(w());
}

// The keys go with the screen's destruction and not with the close press, which leaves on_step
// free of them.
void market_p1::on_destroy() { remove_market_keys(w()); }

int market_p1::pad_slot() const {
    core::game_logic* g = core::controller(w());
    // With no controller the pad falls back to slot 0 here and to slot 1 for player 2, so the two
    // screens still read different pads.
    return g ? g->pad1() : 0;
}

market_p1::presses market_p1::read_presses(int pad) { return player1_market_presses(w(), pad, true); }

void market_p1::hold_player() { units::hold_solo(w()); }

void market_p1::draw_instructions(rt::canvas& c) {
    draw_text(c, instructions_x, instructions_y, core::text(w(), txt_instruc));
}

// ---------------------------------------------------------------- player 2's

marketp2::marketp2() : weapon_market({player2_items, player2_side, market2, true}) {}

int marketp2::pad_slot() const {
    core::game_logic* g = core::controller(w());
    return g ? g->pad2() : 1;
}

marketp2::presses marketp2::read_presses(int pad) { return player2_market_presses(w(), pad, true); }

void marketp2::hold_player() { units::hold_solo2(w()); }

void marketp2::draw_instructions(rt::canvas& c) { draw_player2_help(c); }

}  // namespace waves

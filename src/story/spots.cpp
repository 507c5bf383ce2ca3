/*
 * Runs the objectives on a story level's map and draws the bodies lying there. A filling spot
 * works in stages: its timer raises the progress, its step removes it once full, and its removal
 * starts the fade if its kind ends the level. The family's spot goes the other way, losing life
 * while an enemy is near and ending in the loss of the family. Filling, finishing and the join
 * marker share one test for the calm between waves, while the family's spot wears down without
 * asking it.
 */
#include "story/spots.hpp"

#include "core/game_logic.hpp"
#include "runtime/draw.hpp"
#include "runtime/fields.hpp"
#include "runtime/world.hpp"

namespace story {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_o_players{"o_players"};
const rt::type_ref t_o_monster{"o_monster"};
const rt::type_ref t_zomb_gen{"zomb_gen"};
const rt::type_ref t_fadein{"fadein"};
const rt::type_ref t_o_dead_txt{"o_dead_txt"};
const rt::type_ref t_civil_amy{"civil_amy"};
const rt::type_ref t_civil_alison{"civil_alison"};
const rt::type_ref t_o_mouche{"o_mouche"};

const rt::sprite_ref s_gauge_refuel{"spr_gauge_refuel"};
const rt::sprite_ref s_gauge_search{"spr_gauge_search"};
const rt::sprite_ref s_join{"spr_zone_to_join"};
const rt::sprite_ref s_spot_highlight{"spr_spot_highlight"};
const rt::sprite_ref s_hint_gamepad{"spr_hint_gamepad"};
const rt::sprite_ref s_hint_qwerty{"spr_hint_qwerty"};
const rt::sprite_ref s_hint_azerty{"spr_hint_azerty"};
const rt::sprite_ref s_protect{"spr_protect_family"};
const rt::sprite_ref s_corps{"spr_corps"};
const rt::sprite_ref s_corps_ground{"spr_corps_ground"};
const rt::font_ref font_txt{"font_txt"};

constexpr rt::colour red = 255;
}  // namespace

// Progress grows by 0.1 a tick, so refuelling from 0.9 to 28.1 takes about 272 ticks on the spot,
// and a search from 0 to 7 about 70.
const filling_spot_kind refuel_spot{0.9, 28.1, 10, "REFUEL IN PROGRESS", "PLEIN EN COURS", 0.8, 0.8, &s_gauge_refuel, true};
const filling_spot_kind search_spot{0, 7, 15, "RESEARCH IN PROGRESS", "RECHERCHE EN COURS", 0.9, 0.8, &s_gauge_search, false};

bool between_waves(const rt::world& w) {
    return !w.exists(t_zomb_gen) && !w.exists(t_o_monster) && w.exists(t_o_players);
}

// ---------------------------------------------------------------- the refuel spot

void filling_spot::on_create() {
    gasss = kind_.start;
    set_sprite(kind_.gauge->id());  // its box is the gauge's
    image_speed = 0;
    // What moves player 1 onto the spot, in the scheme and layout it plays with.
    core::game_logic* g = core::controller(w());
    // A pad wins over the keyboard layout. Without a controller object both tests are false and
    // the azerty picture is chosen.
    const bool pad = g && rt::approx(g->control, 2);
    const bool qwerty = g && rt::approx(g->qwerty, 1);
    sprb = pad ? s_hint_gamepad.id() : qwerty ? s_hint_qwerty.id() : s_hint_azerty.id();
    set_timer(tick_timer, tick_every);
}

bool filling_spot::player_1_on_it() const {
    const rt::actor* p1 = w().first(t_solo);
    // With no player 1 in the world the answer is false, so nothing fills.
    return p1 && rt::world::gap(*this, *p1) < kind_.reach;
}

// The tick runs on during a pause: the spot goes on filling under it.
void filling_spot::on_timer(int index) {
    if (index != tick_timer) return;
    // Set again before the test, so ticks go on while nobody fills the spot. Progress already made
    // is kept when the player steps off.
    set_timer(tick_timer, tick_every);
    if (between_waves(w()) && player_1_on_it()) gasss += tick_step;
}

void filling_spot::on_step() {
    // The tolerance takes up the rounding error of adding 0.1 many times. A full spot still waits
    // if a wave has begun.
    if (between_waves(w()) && rt::approx_ge(gasss, kind_.full)) remove();
}

void filling_spot::on_destroy() {
    // The fade hangs on the removal and not on the gauge: nothing here checks that the spot was
    // full.
    if (kind_.ends_level) w().create(t_fadein, 0, 0);
}

void filling_spot::on_draw(rt::canvas& c) {
    // Hidden during a wave. Otherwise a human player sees the gauge and its highlight, and with
    // none left the gauge is drawn at half strength with the input hint.
    if (w().exists(t_zomb_gen) || w().exists(t_o_monster)) return;
    const int gauge = sprite_index;
    if (w().exists(t_o_players)) {
        c.sprite(gauge, gasss, x, y, 1, 1, turned);
        c.sprite(s_spot_highlight.id(), highlight_, x, y, 1, 1, turned);
        // Advanced while drawing, so the highlight stands still whenever it is not shown.
        highlight_ += highlight_speed;
    } else {
        c.sprite(gauge, gasss, x, y, 1, 1, turned, rt::c_white, 0.5);
        c.sprite(static_cast<int>(sprb), 0, x + hint_offset, y + hint_offset, 1, 1, 0, rt::c_white, 0.5);
    }
}

void filling_spot::on_overlay(rt::canvas& c) {
    // The same two conditions as in on_timer, so the line shows just while the gauge can rise.
    if (!between_waves(w()) || !player_1_on_it()) return;
    core::game_logic* g = core::controller(w());
    // Any other language code, or no controller, gives the English line.
    const bool french = g && rt::approx(g->langue, 2);
    c.set_font(font_txt.id());
    c.set_halign(rt::halign::center);
    c.set_valign(rt::valign::top);
    c.text_coloured(line_x, line_y, french ? kind_.fr : kind_.en, 1, 1, 0, red, french ? kind_.fr_alpha : kind_.en_alpha);
}

void filling_spot::fields(rt::field_visitor& v) {
    v.real("gasss", gasss);
    v.real("sprb", sprb);
}

// ---------------------------------------------------------------- the family's spot

void protect_cursor::on_create() {
    set_sprite(s_protect.id());
    image_speed = 0;
}

// Paused or not. Several enemies at the spot wear it no faster than one.
void protect_cursor::on_step() {
    // From a life of 4 at 0.2 a step, about 20 steps with an enemy in reach use the spot up. Life
    // does not come back.
    if (w().gap_to(*this, t_o_monster) < reach) life -= wear;
    if (!rt::approx_le(life, 0)) return;
    w().for_each(t_civil_amy, [](rt::actor& a) { a.remove(); });
    w().for_each(t_civil_alison, [](rt::actor& a) { a.remove(); });
    // Made only if there is none yet, so a second spot used up does not add another.
    if (!w().exists(t_o_dead_txt)) w().create(t_o_dead_txt, 0, 0);
    remove();
}

void protect_cursor::on_draw(rt::canvas& c) {
    // The last wear can leave life a little below 0, which would be a negative frame.
    c.sprite(sprite_index, std::max(0.0, life), x, y, 1, 1, turned, rt::c_white, opacity);
}

void protect_cursor::fields(rt::field_visitor& v) { v.real("life", life); }

// ---------------------------------------------------------------- the join marker

void zone_to_join::on_create() {
    set_sprite(s_join.id());
    image_speed = speed;
}

// While the Infected come it would only draw the eye from them.
void zone_to_join::on_draw(rt::canvas& c) {
    if (between_waves(w())) draw_self(c);
}

// ---------------------------------------------------------------- a body

void corps::on_create() {
    // The random turn is for the ground picture alone; the body is drawn with image_angle.
    rot = w().rng().below(360);
    set_sprite(s_corps.id());
    image_speed = 0;
    w().create(t_o_mouche, x, y);
}

void corps::on_draw(rt::canvas& c) {
    // Drawn first so that it lies under the body.
    c.sprite(s_corps_ground.id(), 0, x, y, 1, 1, rot);
    c.sprite(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle);
}

void corps::fields(rt::field_visitor& v) { v.real("rot", rot); }

}  // namespace story

/*
 * Runs the training lessons around one number, the instructor's txt. Markers and green boxes raise
 * it by one when touched; colo_tuto shows the line that belongs to it, and tests in on_step
 * whether a room's goal is met, starting the fade if so. The green box also sets the money in the
 * game controller, while the crate and the turret pad draw their hints, and the pad opens the
 * turret market. A start code must write its step after the instructor's on_create, which puts txt
 * back to 1.
 */
#include "story/training.hpp"

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/pause.hpp"
#include "core/txt_loca.hpp"
#include "runtime/assets.hpp"
#include "runtime/fields.hpp"
#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"
#include "story/figures.hpp"
#include "units/solo.hpp"
#include "waves/turrets.hpp"

namespace story {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_colo_tuto{"colo_tuto"};
const rt::type_ref t_tuto_move_nxt{"tuto_move_nxt"};
const rt::type_ref t_red_barrel{"red_barrel"};
const rt::type_ref t_o_market_tuto{"o_market_tuto"};
const rt::type_ref t_o_market_tuto2{"o_market_tuto2"};
const rt::type_ref t_o_market_par{"o_market_par"};
const rt::type_ref t_lets_frag_tuto{"lets_frag_tuto"};
const rt::type_ref t_turretmarket_p1{"turretmarket_p1"};
const rt::type_ref t_tower_pomp{"tower_pomp"};
const rt::type_ref t_o_pied_turret{"o_pied_turret"};
const rt::type_ref t_fadein{"fadein"};
const rt::type_ref t_o_butt_buy{"o_butt_buy"};
const rt::type_ref t_o_pause{"o_pause"};

const core::text_key k_hud4{"hud4"}, k_hud5{"hud5"};
const core::text_key k_tut1{"tut1"}, k_tut2{"tut2"}, k_tut3{"tut3"}, k_tut4{"tut4"}, k_tut5{"tut5"}, k_tut6{"tut6"},
    k_tut6b{"tut6b"}, k_tut7{"tut7"}, k_tuto8{"tuto8"};
const rt::skeleton_ref skel_colonel{"skel_colonel"};
const rt::sprite_ref colo_head{"colo_head"};
const rt::sprite_ref spr_move_marker{"spr_move_marker"};
const rt::sprite_ref spr_green_box{"spr_green_box"};
const rt::sprite_ref spr_market_crate{"spr_market_crate"};
const rt::sprite_ref spr_turret_zone{"spr_turret_zone"};
const rt::sprite_ref button_buy{"button_buy"};

constexpr double head_turn = 275;
constexpr double hint_y = 160, button_x = 1056, button_y = 96;
constexpr double hint_alpha = 0.3, button_alpha = 0.7;

// Null when no instructor stands in the room, so callers test the result before touching txt.
colo_tuto* instructor(rt::world& w) { return static_cast<colo_tuto*>(w.first(t_colo_tuto)); }

// The test is strict: a gap equal to the reach counts as too far.
bool near(rt::world& w, const rt::actor& a, rt::type_id who, double reach) { return w.gap_to(a, who) < reach; }

// Over the overlay, for player 1 standing at a tutorial prop: what to press, and the buy key's
// picture unless its touch key or the pause shows.
void draw_buy_hint(rt::world& w, rt::canvas& c, const core::text_key& key) {
    core::centred_text(c, core::font2, 640, hint_y, core::text(w, key), 1, rt::c_white, hint_alpha);
    // The line of text stays in both cases; the picture alone gives way.
    if (!w.exists(t_o_butt_buy) && !w.exists(t_o_pause))
        c.sprite(button_buy.id(), 0, button_x, button_y, 1, 1, 0, rt::c_white, button_alpha);
}

// The crate picture lit on the side of whoever stands at it: frame 1 player 2, 2 player 1, 3 both.
void draw_crate(rt::actor& crate, rt::canvas& c) {
    rt::world& w = crate.w();
    const int spr = spr_market_crate.id();
    c.sprite(spr, 0, crate.x, crate.y, crate.image_xscale, crate.image_yscale, crate.image_angle);
    const bool p1 = near(w, crate, t_solo, units::crate_reach), p2 = near(w, crate, t_solo2, units::crate_reach);
    if (p2) c.sprite(spr, 1, crate.x, crate.y, crate.image_xscale, crate.image_yscale, crate.image_angle);
    if (p1) c.sprite(spr, 2, crate.x, crate.y, crate.image_xscale, crate.image_yscale, crate.image_angle);
    // The lit frames add up: with both players near, frames 1, 2 and 3 are all laid over frame 0,
    // in that order.
    if (p1 && p2) c.sprite(spr, 3, crate.x, crate.y, crate.image_xscale, crate.image_yscale, crate.image_angle);
}

// Writes through the field name that colo_tuto::fields gives out, so the start codes need no cast
// from rt::actor. The two names must stay the same.
void set_step(rt::actor& a, double step) { rt::set_field(a, "txt", step); }
}  // namespace

// Keys go by place in the list, not by the number in their name: step 6 gives tut6, step 7 tut6b,
// step 8 tut7 and step 9 tuto8. A step such as 10 or 3.5 matches nothing and gives null, for which
// on_overlay draws no line.
const core::text_key* colo_tuto::line_key(double step) {
    static const core::text_key* const keys[] = {&k_tut1, &k_tut2, &k_tut3, &k_tut4, &k_tut5,
                                                 &k_tut6, &k_tut6b, &k_tut7, &k_tuto8};
    // The bound has to match the length of the list above, as the index is s - 1.
    for (int s = 1; s <= 9; ++s)
        if (rt::approx(step, s)) return keys[s - 1];
    return nullptr;
}

void colo_tuto::on_create() {
    set_skeleton(skel_colonel.id());
    skeleton()->set_animation("idle");
    txt = 1;
    image_xscale = image_yscale = scale;
    // A start code that hands out a grenade has to run after this, or its grenade is lost.
    if (rt::actor* p1 = w().first(t_solo)) rt::set_field(*p1, "frag", 0);
    if (core::game_logic* g = core::controller(w())) g->money = 0;
}

// on_overlay looks for the same type, so the instructor's line drops back from height 360 to 560
// once these are gone.
void colo_tuto::close_markets() {
    w().for_each(t_o_market_par, [](rt::actor& m) { m.remove(); });
}

void colo_tuto::on_step() {
    rt::skel_attachment head;
    head.sprite = colo_head.id();
    head.rotation = head_turn;
    skeleton()->set_slot_attachment("head1", head);
    rt::actor* p1 = w().first(t_solo);
    if (p1) face(*this, *p1);
    rt::world& wd = w();
    // Each goal is tested up to its own lesson and waits for no fade, so a room ends once.
    if (txt < 3 && !wd.exists(t_fadein) && !wd.exists(t_red_barrel) && wd.exists(t_o_market_tuto))
        wd.create(t_fadein, 0, 0);
    // The weapon goal: player 1's wap2b above 0, with a missing field read as 0. Removing the
    // crate runs its on_destroy, which puts the picture without a hint in its place. The fade
    // created here then stops the test from passing again while it lasts.
    if (txt < 5 && p1 && rt::field_or(*p1, "wap2b", 0) > 0 && !wd.exists(t_fadein)) {
        wd.for_each(t_o_market_tuto, [](rt::actor& crate) { crate.remove(); });
        close_markets();
        wd.create(t_fadein, 0, 0);
    }
    // The turret goal wants exactly one tower_pomp. The marker created below also turns this
    // condition off for as long as it stands.
    if (txt < 7 && !wd.exists(t_fadein) && wd.count(t_tower_pomp) == 1 && !wd.exists(t_lets_frag_tuto)) {
        close_markets();
        wd.create(t_fadein, 0, 0);
        wd.create(t_lets_frag_tuto, 0, 0);
    }
}

void colo_tuto::on_overlay(rt::canvas& c) {
    if (const core::text_key* key = line_key(txt)) {
        double y = w().exists(t_o_market_par) ? line_y_market : line_y;
        core::centred_text(c, core::font2, line_x, y, core::text(w(), *key));
    }
    if (core::game_logic* g = core::controller(w()))
        core::centred_text(c, core::font2, money_x, money_y, "  " + core::whole_number(g->money) + " $");
}

void colo_tuto::fields(rt::field_visitor& v) { v.real("txt", txt); }

void tuto_move_nxt::on_create() { set_sprite(spr_move_marker.id()); }

void tuto_move_nxt::on_collision(rt::type_id, rt::actor&) {
    // All markers go at the first touch, this one included, so a group of three counts as one step
    // and not three.
    w().for_each(t_tuto_move_nxt, [](rt::actor& m) { m.remove(); });
    if (colo_tuto* colonel = instructor(w())) colonel->txt += 1;
}

void tuo_crate_next::on_create() {
    set_sprite(spr_green_box.id());
    image_speed = 0.1;
}

void tuo_crate_next::on_collision(rt::type_id, rt::actor&) {
    colo_tuto* colonel = instructor(w());
    if (core::game_logic* g = core::controller(w()))
        g->money = colonel && colonel->txt < 5 ? assault_medium_price : turret_shotgun_price;
    remove();
    if (colonel) colonel->txt += 1;
}

void o_market_tuto::on_create() {
    set_sprite(spr_market_crate.id());
    // The frames are states that draw_crate picks by number, not an animation, so they must not
    // run.
    image_speed = 0;
}

void o_market_tuto::on_destroy() { w().create(t_o_market_tuto2, x, y); }

void o_market_tuto::on_draw(rt::canvas& c) { draw_crate(*this, c); }

void o_market_tuto::on_overlay(rt::canvas& c) {
    if (near(w(), *this, t_solo, units::crate_reach)) draw_buy_hint(w(), c, k_hud4);
}

void o_market_tuto2::on_create() {
    set_sprite(spr_market_crate.id());
    image_speed = 0;
}

void o_market_tuto2::on_draw(rt::canvas& c) { draw_crate(*this, c); }

void turret_zone_tuto::on_create() {
    set_sprite(spr_turret_zone.id());
    image_angle = 0;
    image_speed = 0.1;
    create(t_o_pied_turret, x, y);
}

void turret_zone_tuto::on_step() {
    rt::world& wd = w();
    // Leaving here also puts off the turret test below, so the pad is not removed during a pause.
    if (core::paused(wd)) return;
    core::game_logic* g = core::controller(wd);
    rt::actor* p1 = wd.first(t_solo);
    // The market opens once at a time: while a turretmarket_p1 exists, a further press creates
    // nothing. A missing shoot field counts as not firing.
    if (g && p1 && wd.count(t_solo) == 1 && !wd.exists(t_turretmarket_p1) && waves::player1_action_pressed(wd) &&
        rt::approx(rt::field_or(*p1, "shoot", 0), 0) && near(wd, *this, t_solo, units::crate_reach))
        wd.create(t_turretmarket_p1, x, y);
    if (waves::turret_on(*this)) remove();
}

void turret_zone_tuto::on_draw(rt::canvas& c) {
    draw_self(c);
    waves::draw_pad_rings(c, *this);
}

void turret_zone_tuto::on_overlay(rt::canvas& c) {
    // The hint has a reach of its own, 48, apart from units::crate_reach, which decides whether
    // the market opens.
    if (near(w(), *this, t_solo, hint_reach)) draw_buy_hint(w(), c, k_hud5);
}

// The first step also decides which goals of colo_tuto::on_step can still end the room, as they
// ask for txt below 3, 5 and 7. Starting at 3 rules out the first, starting at 5 leaves the turret
// goal, and starting at 8 leaves none of them.
void register_training_codes(rt::registry& r) {
    r.add_start_code("step_3", [](rt::actor& a) { set_step(a, 3); });
    r.add_start_code("step_5", [](rt::actor& a) { set_step(a, 5); });
    r.add_start_code("step_8_one_grenade", [](rt::actor& a) {
        set_step(a, 8);
        if (rt::actor* p1 = a.w().first(t_solo)) rt::set_field(*p1, "frag", 1);
    });
}

}  // namespace story

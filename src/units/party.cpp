#include "units/party.hpp"

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/pause.hpp"
#include "core/txt_loca.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace units {

namespace {
const rt::type_ref t_IA_2{"IA_2"};
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_unit_wall{"unit_wall"};
const rt::sprite_ref spr_block32{"spr_block32"};
const core::text_key txt_pressrt{"pressrt"};

constexpr double alone_mode = 5;
constexpr double blink_period = 20;
constexpr double prompt_x = 1270, prompt_y = 20, prompt_alpha = 0.3;
}  // namespace

// ---------------------------------------------------------------- the party spawn

void gen_bots_or_friend::on_create() {
    const core::game_logic* g = core::controller(w());
    if (g && !rt::approx(g->mode, alone_mode)) {
        if (rt::approx(g->multi, 1)) w().create(t_IA_2, x, y);
        else if (rt::approx(g->multi, 2)) w().create(t_solo2, x, y);
    }
    remove();
}

// ---------------------------------------------------------------- the join prompt

void o_player_press_start::on_create() {
    visi = 1;
    set_timer(blink_timer, blink_period);
}

void o_player_press_start::on_timer(int index) {
    if (index != blink_timer) return;
    set_timer(blink_timer, blink_period);
    visi = rt::approx(visi, 1) ? 2 : 1;
}

// Player 2 takes the mate's place; the mate falls as in a death, with all that follows from it.
void o_player_press_start::on_step() {
    rt::world& wd = w();
    const core::game_logic* g = core::controller(wd);
    if (!g || core::paused(wd) || !wd.input().pad_pressed(g->pad2(), rt::pad_button::start)) return;
    rt::actor* mate = wd.first(t_IA_2);
    if (!mate) return;
    remove();
    wd.create(t_solo2, mate->x, mate->y);
    mate->remove();
}

// It keeps blinking through the pause. Once player 2 plays, it has no one left to call, and its
// line would stand over player 2's life bar.
void o_player_press_start::on_overlay(rt::canvas& c) {
    if (!rt::approx(visi, 2) || w().exists(t_solo2)) return;
    c.set_font(core::font2.id());
    c.set_halign(rt::halign::right);
    c.set_valign(rt::valign::top);
    c.text_coloured(prompt_x, prompt_y, core::text(w(), txt_pressrt), 1, 1, 0, rt::c_white, prompt_alpha);
}

void o_player_press_start::fields(rt::field_visitor& v) { v.real("visi", visi); }

// ---------------------------------------------------------------- the bouncer

void bounce_off(rt::actor& unit, rt::type_id solid) {
    if (unit.speed == 0) return;
    const rt::world& wd = unit.w();
    const double h = unit.hspeed(), v = unit.vspeed();
    auto meets = [&](double px, double py) { return wd.would_overlap(unit, px, py, solid) != nullptr; };
    if (!meets(unit.x + h, unit.y + v)) return;
    bool flip_x = meets(unit.x + h, unit.y), flip_y = meets(unit.x, unit.y + v);
    // Only the diagonal step meets it, at a corner: both axes turn back.
    if (!flip_x && !flip_y) flip_x = flip_y = true;
    unit.set_motion(flip_x ? -h : h, flip_y ? -v : v);
}

o_move_Zomb_left::o_move_Zomb_left() { mask_index = spr_block32.id(); }

// Before built-in motion, so player 1's next step is judged before it is taken. The walls it
// bounces off are the ones that stop the players, `unit_wall`.
void o_move_Zomb_left::on_step() {
    w().for_each(t_solo, [&](rt::actor& p) {
        if (rt::world::overlap(p, *this)) bounce_off(p, t_unit_wall);
    });
}

}  // namespace units

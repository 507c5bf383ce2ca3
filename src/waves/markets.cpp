#include "waves/markets.hpp"

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/pause.hpp"
#include "core/txt_loca.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "units/solo.hpp"
#include "waves/buy_hint.hpp"

namespace waves {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_next_wave_in{"next_wave_in"};
const rt::type_ref t_o_butt_buy{"o_butt_buy"};
const rt::type_ref t_o_butt_back{"o_butt_back"};
const rt::type_ref t_o_butt_left{"o_butt_left"};
const rt::type_ref t_o_butt_right{"o_butt_right"};

const rt::sprite_ref spr_market_crate{"spr_market_crate"};
const rt::sound_ref click_snd{"click_snd"};
const core::text_key txt_hud4{"hud4"};
const core::text_key txt_instruc{"instruc"};

bool within(rt::world& w, const rt::actor& a, rt::type_id player, double reach) {
    return w.gap_to(a, player) < reach;
}
}  // namespace

void o_market::on_create() {
    set_sprite(spr_market_crate.id());
    image_speed = 0;
}

// Between waves the crate lights up on the side of whoever stands at it.
void o_market::on_draw(rt::canvas& c) {
    c.sprite(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle);
    if (w().count(t_next_wave_in) != 1) return;
    const bool p1 = within(w(), *this, t_solo, units::crate_reach),
               p2 = within(w(), *this, t_solo2, units::crate_reach);
    if (p2) c.sprite(sprite_index, 1, x, y, image_xscale, image_yscale, image_angle);
    if (p1) c.sprite(sprite_index, 2, x, y, image_xscale, image_yscale, image_angle);
    if (p1 && p2) c.sprite(sprite_index, 3, x, y, image_xscale, image_yscale, image_angle);
}

void o_market::on_overlay(rt::canvas& c) { draw_buy_hint(c, *this, txt_hud4); }

void market_p1::on_create() {
    w().create(t_o_butt_left, 192, 288);
    w().create(t_o_butt_right, 384, 288);
    w().create(t_o_butt_buy, 768, 288);
    w().create(t_o_butt_back, 960, 288);
}

void market_p1::on_destroy() {
    for (rt::type_id t : {t_o_butt_left.id(), t_o_butt_right.id(), t_o_butt_buy.id(), t_o_butt_back.id()})
        w().for_each(t, [](rt::actor& k) { k.remove(); });
}

void market_p1::on_step() {
    core::game_logic* g = core::controller(w());
    const auto& in = w().input();
    const int pad = g ? g->pad1() : 0;
    const int close_key = g && rt::approx(g->qwerty, 1) ? 'Q' : 'A';
    const bool close = in.key_pressed(close_key) || in.pad_pressed(pad, rt::pad_button::b) ||
                       in.pad_pressed(pad, rt::pad_button::back);
    if (close) {
        w().sound().play(click_snd.id(), 1, false);
        remove();
    }
    units::hold_solo(w());
}

void market_p1::on_overlay(rt::canvas& c) {
    c.set_font(core::font2.id());
    c.set_halign(rt::halign::left);
    c.set_valign(rt::valign::top);
    c.text(10, 480, core::text(w(), txt_instruc));
}

}  // namespace waves

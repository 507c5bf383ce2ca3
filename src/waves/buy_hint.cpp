/*
 * Tests its conditions afresh at each call and keeps no state, so the hint comes and goes with
 * them.
 */
#include "waves/buy_hint.hpp"

#include "core/overlay_text.hpp"
#include "core/pause.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace waves {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_next_wave_in{"next_wave_in"};
const rt::type_ref t_o_butt_buy{"o_butt_buy"};
const rt::sprite_ref button_buy{"button_buy"};
}  // namespace

void draw_buy_hint(rt::canvas& c, const rt::actor& spot, const core::text_key& text) {
    rt::world& w = spot.w();
    // A gap of exactly 48 already hides the hint, and two countdowns hide it just as none does.
    if (core::paused(w) || w.gap_to(spot, t_solo) >= hint_reach || w.count(t_next_wave_in) != 1) return;
    core::centred_text(c, core::font2, 640, 160, core::text(w, text), 1, rt::c_white, 0.3);
    if (!w.exists(t_o_butt_buy)) c.sprite(button_buy.id(), 0, 1056, 96, 1, 1, 0, rt::c_white, 0.7);
}

}  // namespace waves

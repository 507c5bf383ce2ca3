// The buying hint that the weapon crate and the turret pads show player 1 between waves.
#pragma once

#include "core/txt_loca.hpp"
#include "runtime/actor.hpp"
#include "runtime/draw.hpp"

namespace waves {

// The hint shows a little closer in than a crate's or a pad's reach.
constexpr double hint_reach = 48;

// While no pause is up, player 1 is within the hint's reach of `spot` and exactly one countdown
// runs: the text faintly at the top of the screen and, while no market screen of player 1 shows
// its own buy key, the buy icon over player 1's action key.
void draw_buy_hint(rt::canvas& c, const rt::actor& spot, const core::text_key& text);

}  // namespace waves

// The portrait slots down the left edge of the overlay: the face of whoever fights beside
// player 1 (the AI mate or player 2, the story companions, the president), each with its life
// bar across the top of its frame, so a glance tells who is there and how they fare.
#pragma once

#include "runtime/assets.hpp"
#include "runtime/draw.hpp"

namespace units {

// Slots 1 to 3, from the top.
constexpr int portrait_slots = 3;

// The life bar's colours: red, and green while the infection drains every friendly unit.
constexpr rt::colour c_life_bar = 255;
constexpr rt::colour c_infected_bar = 32768;

// The portrait of the skin a mate wears by the controller's skin code: the four skins that have
// one ("skin2", "jhonn", "phil", "stan" for codes 1, 3, 4, 5), none for the others.
const rt::sprite_ref* mate_portrait(double skin_code);
// The portrait of a skin by its name, none for a skin without one.
const rt::sprite_ref* portrait_named(const char* skin);

// The portrait at slot `slot`'s place, at `frame`, with its bar of floor(life / 1.4) units.
void draw_portrait(rt::canvas& c, int slot, const rt::sprite_ref& picture, double frame, double life,
                   rt::colour bar);

}  // namespace units

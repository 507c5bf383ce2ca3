// What the human players share when they are hurt, when they die and on their part of the HUD.
// Enemies deal no damage themselves: a player takes it in its own handlers, from the enemy it
// stands too close to, from a blast zone it touches and, in the infection mode, from the
// infection itself. The twins differ only in a few numbers and names, held in their rows here.
#pragma once

#include "core/game_logic.hpp"
#include "runtime/actor.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "runtime/registry.hpp"

namespace units {

// How one human player is hurt.
struct hurt_rules {
    double contact_gap;           // hurt while the nearest enemy's box is closer than this
    const rt::type_ref& rumble;   // the hit rumble pulse of its gamepad
};

// The end-of-frame damage test: a player at 0 life or less is set to 0 and removed (also during
// the pause). True while the player lives on.
bool survives(rt::actor& player, double& life);

// Contact with the nearest enemy, outside the pause: 1.3 life a frame, a drop of blood, and a
// shake with a rumble at most once while the last shake pulse lasts.
void contact_damage(rt::actor& player, double& life, const hurt_rules& rules);

// A blast zone touched: it ends (so only the first player to reach it is hurt) and takes 10.
void blast_damage(double& life, rt::actor& zone);

// One tick of the infection: 1 life, in the infection mode and outside the pause.
void infection_damage(rt::actor& player, double& life);

// The friendly units' life bars: green in the infection mode, red otherwise.
rt::colour life_bar_colour(rt::world& w);

// The body left by a fallen player: its floor stain, the death cry, a spray of blood in every
// direction and, in the infection mode, a walker rising where it fell.
void fall(rt::actor& player);

// Where a player's part of the HUD stands on the overlay, and which pictures it shows.
struct hud_layout {
    const rt::sprite_ref& frame;       // drawn at the player's animation frame
    double frame_x;
    double bar_x, bar_per_life;        // the life bar runs from bar_x by life x bar_per_life,
    bool bar_leftward;                 // toward the right or, on the right edge, the left
    const rt::sprite_ref& throwables;  // frame gretype - 1
    double throwables_x;
    const rt::sprite_ref& weapons;     // frame wap - 1
    double weapons_x;
    double ammo_x;
    rt::halign ammo_align;
    double count_x;
    rt::halign count_align;
    bool level_line;                   // outside the story mode, LVL and the player's level
    bool mate_portrait;                // its figure's portrait in the first portrait slot
};

// What the HUD shows of one player.
struct hud_values {
    const core::player_kit& kit;
    double wap, gretype, frame;
};

// The main pass: frame, life bar, throwable icon, weapon icon and the weapon's ammunition.
void draw_hud_main(rt::canvas& c, rt::world& w, const hud_layout& at, const hud_values& v);
// The end pass: the selected throwable's count, and the level line and the portrait where the
// layout has them.
void draw_hud_end(rt::canvas& c, rt::world& w, const hud_layout& at, const hud_values& v);

}  // namespace units

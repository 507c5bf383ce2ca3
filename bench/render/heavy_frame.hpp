// The game's heaviest frame, shared by the renderer benchmark, the start-up and memory probe and
// scene_view: player 1 in the forest holding the trigger of weapon 10 into the 40-enemy cap,
// beside player 2 doing the same (or, with one player, the AI mate fighting) and three turrets
// firing, with the blood, sparks and both HUDs that follow. Everything on screen is the game's
// own.
//
// `stage_heavy_frame` is the one place that sets the frame up: whatever later weighs on a frame
// (lights, weather, turrets, the AI mate, player 2) is added there and every user of the frame
// draws it.
#pragma once

#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace bench {

// Adds every picture and sound of the catalogue again under new names (`name~2`, `name~3`, ...)
// until it holds `times` as many, each recipe read again from its text as the manifests are: the
// catalogue the game will carry as its content grows.
void repeat_content(rt::assets& cat, int times);

// Who fights beside player 1: the two never stand together, since player 2 takes the mate's
// place. Player 2 weighs more (a second rifle at two bullets a round, a second HUD).
enum class party { mate, player_2 };

// On a world started on the game's rooms: goes to the forest (or another mission area) and holds
// the frame there. Before every frame the cap is topped up around player 1, the players' rifles
// stay loaded and aimed at the nearest enemy, and nobody of the party can die. Uses the world's
// `before_input` hook.
void stage_heavy_frame(rt::world& w, party beside = party::player_2, const char* room = "area_forest");

}  // namespace bench

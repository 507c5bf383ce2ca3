// The game's heaviest frame, shared by the renderer benchmark, the start-up and memory probe and
// scene_view: player 1 in the forest holding the trigger of weapon 10 into the 40-enemy cap,
// beside player 2 doing the same (or, with one player, the AI mate fighting) and three turrets
// firing, with the blood, sparks and both HUDs that follow; at its heaviest at wave 10 in the
// dark under everyone's lights, in a storm, through the old television pass. Everything on screen
// is the game's own.
//
// `stage_heavy_frame` is the one place that sets the frame up: whatever later weighs on a frame
// is added there and every user of the frame draws it.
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

// The room's mood. `plain`: the fight without darkness or weather, the frame as it was before
// night fell on the forest, to read the mood's cost against on the same machine in the same run.
// `dark`: wave 10 under the room's light engine, no countdown ever lifting it. `storm`: that, in
// the storm's rain and lightning, shown through the old television pass.
enum class mood { plain, dark, storm };

// On a world started on the game's rooms: goes to the forest (or another mission area) and holds
// the frame there. Before every frame the cap is topped up around player 1, the players' rifles
// stay loaded and aimed at the nearest enemy, and nobody of the party can die. Uses the world's
// `before_input` hook.
void stage_heavy_frame(rt::world& w, party beside = party::player_2, const char* room = "area_forest",
                       mood look = mood::storm);

}  // namespace bench

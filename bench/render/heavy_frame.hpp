// The game's heaviest frame, shared by the renderer benchmark, the start-up and memory probe and
// scene_view: player 1 in the forest holding the trigger of weapon 10 into the 40-enemy cap,
// beside three turrets firing, with the blood, sparks and HUD that follow. Everything on screen
// is the game's own.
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

// On a world started on the game's rooms: goes to the forest and holds the frame there. Before
// every frame the cap is topped up around player 1, its rifle stays loaded and aimed at the
// nearest enemy, and it cannot die. Uses the world's `before_input` hook.
void stage_heavy_frame(rt::world& w);

}  // namespace bench

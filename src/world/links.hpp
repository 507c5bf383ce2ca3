// How the world's actors reach what other parts of the game own: the gameplay camera's shake
// and the detail setting.
#pragma once

#include "runtime/world.hpp"

namespace world {

// The controller's detail setting: high (more gore, particles and debris) or medium. Tiny test
// rooms without a controller count as high.
bool high_detail(rt::world& w);

// Sets the shake of the gameplay camera where one exists (the last write wins).
void shake_camera(rt::world& w, double intensity);
// The same on the cinematic camera too, for what shakes the story's scenes as well as the fight.
void shake_cameras(rt::world& w, double intensity);

}  // namespace world

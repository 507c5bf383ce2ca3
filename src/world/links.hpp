// How the world's actors reach what other parts of the game own: the gameplay camera's shake,
// the pause signal, the detail setting, and types that a given build of the game may not hold
// yet (the story's cars and cameras, for one). A missing type reads as "none of it exists".
#pragma once

#include "core/later_type.hpp"
#include "runtime/registry.hpp"
#include "runtime/world.hpp"

namespace world_types {

// A type named by another part of the game that may be absent from the registry: its id is
// looked up until it is found, and "none exists" stands for it meanwhile.
using soft_type = core::later_type;

int count_of(const rt::world& w, const soft_type& t);
// Creates one when the type exists; none otherwise.
rt::actor* create_if_known(rt::world& w, const soft_type& t, double x, double y);

// The controller's detail setting: high (more gore, particles and debris) or medium. Tiny test
// rooms without a controller count as high.
bool high_detail(rt::world& w);

// Sets the shake of the gameplay camera where one exists (the last write wins).
void shake_camera(rt::world& w, double intensity);

// The pause overlay is up.
bool paused(const rt::world& w);

}  // namespace world_types
